#pragma once
// Immediate-mode drawing: components draw pictures from OnGUI each frame; the frontend paints what the last
// GUI pass drew over the UI. Positions are screen pixels from the top-left corner (Engine::screen()).
#include <vector>

#include "engine/ui/UI.h"

namespace wh {

/// One picture drawn in a GUI pass.
struct GuiDraw {
  UIRect rect;  ///< screen pixels, origin top left
  SpriteRef texture;
};

/// What the components drew in the engine's last GUI pass, in drawing order.
class GuiLayer {
 public:
  /// Adds a picture to the current pass.
  void drawTexture(const UIRect& rect, const SpriteRef& texture) { draws_.push_back({rect, texture}); }
  /// The pictures of the last pass.
  const std::vector<GuiDraw>& draws() const { return draws_; }
  /// Engine: a new GUI pass starts.
  void beginPass() { draws_.clear(); }

 private:
  std::vector<GuiDraw> draws_;
};

namespace GUI {
/// Draws `texture` in the current GUI pass of the current engine (call it from OnGUI).
void DrawTexture(const UIRect& rect, const SpriteRef& texture);
}  // namespace GUI

}  // namespace wh
