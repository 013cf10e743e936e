#pragma once
// Where the UI canvas sits in the window, which elements are drawn and in what order, and what a tap lands on.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh {
class Engine;
}

namespace wh::frontend {

/// Width and height of the reference canvas that UIRect is laid out in.
constexpr float kCanvasWidth = 800;
constexpr float kCanvasHeight = 480;

/// The reference canvas fitted into a window: one scale for both axes, centred (bars on the longer side).
struct CanvasMapping {
  float scale = 1;
  Vec2 offset{0, 0};

  /// The mapping for a window of this size in pixels.
  static CanvasMapping fit(float windowWidth, float windowHeight);
  Vec2 toWindow(Vec2 canvas) const { return offset + canvas * scale; }
  Vec2 toCanvas(Vec2 window) const { return scale > 0 ? (window - offset) / scale : Vec2(0); }
};

/// True when `p` (canvas pixels) lies inside `r`.
bool contains(const UIRect& r, Vec2 p);

/// The UI elements drawn this frame, back to front: enabled elements of active objects, by `order`, then in
/// creation order (objects, then components on one object).
std::vector<UIElement*> drawnElements(const Engine& engine);

/// The control (button, slider or scrollbar) a tap at `p` acts on, or nullptr. The top-most element under the
/// point takes the tap: a control itself, or a visible image whose own object or an ancestor carries the control
/// (an icon on a button); an image with nothing to act on swallows the tap, so dialogs shield what lies beneath.
/// Texts and fully transparent images let taps through.
UIElement* tapTarget(const std::vector<UIElement*>& drawn, Vec2 p);

}  // namespace wh::frontend
