#pragma once
// Draws a picture rendered off screen (the rear view) into a rectangle of the canvas, framed like a mirror.
#include "engine/ui/HitTest.h"
#include "engine/ui/UI.h"

struct ImDrawList;

namespace wh::frontend {

/// Paints OpenGL texture `texture` (bottom-up, as rendered) into canvas rectangle `rect` with a dark frame.
void paintInset(ImDrawList& list, unsigned texture, const UIRect& rect, const CanvasMapping& mapping);

}  // namespace wh::frontend
