#pragma once
// Draws the UI elements of a frame into an ImGui draw list, scaled from the reference canvas to the window.
#include <vector>

#include "engine/ui/Gui.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UI.h"

struct ImDrawList;
struct ImFont;

namespace wh::frontend {

/// What the painter needs to know beyond the elements themselves.
struct PaintState {
  CanvasMapping mapping;
  Vec2 pointer{-1, -1};             ///< canvas position of the mouse, for hover highlights
  const Button* pressed = nullptr;  ///< a button held down by the pointer
  const Button* focused = nullptr;  ///< the button the keyboard or gamepad focus is on, drawn outlined
  float textScale = 1;              ///< the player's text size (1, 1.25, 1.5): texts grow as far as they fit
};

/// Draws `drawn` (back to front) with `font`: the HUD into `list`, tips, dialogs and the loading screen into the
/// frame's foreground list, so what the window paints into `list` after the UI (the minimap's picture) stays
/// under them. A second call in the same frame (an overlay's UI) paints wholly into the foreground, over the
/// first.
void paintUi(ImDrawList& list, ImFont* font, const std::vector<UIElement*>& drawn, const PaintState& state);
/// Draws the pictures of the last immediate-mode pass (OnGUI), above the UI; pictures are names only, so each is
/// a plain light rectangle.
void paintGui(ImDrawList& list, const std::vector<GuiDraw>& draws, const PaintState& state);

}  // namespace wh::frontend
