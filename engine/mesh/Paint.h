#pragma once
// How the vertices of a shape are coloured: a colour, whether the material's colour multiplies it, and a glow.
#include "engine/Mesh.h"

namespace wh::mesh {

/// The colour fields every vertex of one shape gets.
struct Paint {
  Color color{1, 1, 1, 1};
  float tint = 0;      ///< 1: multiplied by the renderer's material colour (body paint, glass)
  float emissive = 0;  ///< 0..1 glow of its own

  /// A plain colour, not tinted, not glowing.
  static Paint of(Color c) { return {c, 0, 0}; }
  /// White taken over by the material colour: the part shows the vehicle's paint.
  static Paint painted(float shade = 1) { return {{shade, shade, shade, 1}, 1, 0}; }
  /// A colour that glows by itself (lamps).
  static Paint glowing(Color c) { return {c, 0, 1}; }
};

}  // namespace wh::mesh
