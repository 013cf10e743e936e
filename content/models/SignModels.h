#pragma once
// Road-side signs that mark a place: a parking sign on its post.
#include "engine/Mesh.h"

namespace wh::models {

/// A parking sign: a square panel in its material's colour (1 m, centred on the origin, facing ±X) with a white
/// "P" read from both sides, on a post down to `postDown` metres below the panel's middle.
MeshRef parkingSignMesh(float postDown);

}  // namespace wh::models
