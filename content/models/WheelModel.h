#pragma once
// A road wheel: tyre with tread and sidewalls, a steel rim and a hub, turned about its axle.
#include "engine/Mesh.h"

namespace wh::models {

/// A wheel of `radius` and `width` with its axle along +Y and the rim's face (hub cap) on the +Y side;
/// shared between all wheels of that size.
MeshRef wheelMesh(float radius, float width);

}  // namespace wh::models
