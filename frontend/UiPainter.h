#pragma once
// Draws the UI elements of a frame into an ImGui draw list, scaled from the reference canvas to the window.
#include <vector>

#include "engine/ui/UI.h"
#include "frontend/UiLayout.h"

struct ImDrawList;
struct ImFont;

namespace wh::frontend {

/// What the painter needs to know beyond the elements themselves.
struct PaintState {
  CanvasMapping mapping;
  Vec2 pointer{-1, -1};              ///< canvas position of the mouse, for hover highlights
  const Button* pressed = nullptr;   ///< a button held down by the pointer
};

/// Draws `drawn` (back to front) with `font`.
void paintUi(ImDrawList& list, ImFont* font, const std::vector<UIElement*>& drawn, const PaintState& state);

}  // namespace wh::frontend
