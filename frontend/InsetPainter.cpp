/*
 * Draws a texture with a dark rounded frame into a canvas rectangle mapped to window pixels;
 * texture 0 draws nothing, not even the frame.
 */
#include "frontend/InsetPainter.h"

#include <imgui.h>

#include <cstdint>

namespace wh::frontend {

void paintInset(ImDrawList& list, unsigned texture, const UIRect& rect, const CanvasMapping& mapping) {
  if (!texture) return;
  const Vec2 a = mapping.toWindow({rect.x, rect.y}), b = mapping.toWindow({rect.x + rect.w, rect.y + rect.h});
  // Scaled with the canvas: at scale 2 the border is 6 pixels wide.
  const float frame = 3 * mapping.scale;
  list.AddRectFilled({a.x - frame, a.y - frame}, {b.x + frame, b.y + frame}, IM_COL32(20, 20, 24, 235),
                     4 * mapping.scale);
  // Rendered bottom-up: the texture's top row is the picture's bottom.
  list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), {a.x, a.y}, {b.x, b.y}, ImVec2(0, 1),
                ImVec2(1, 0));
}

}  // namespace wh::frontend
