#include "content/models/SignModels.h"

#include <map>
#include <mutex>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"

namespace wh::models {

MeshRef parkingSignMesh(float postDown) {
  static std::mutex mu;
  static std::map<float, MeshRef> made;
  std::lock_guard lock(mu);
  MeshRef& slot = made[postDown];
  if (slot) return slot;
  mesh::MeshBuilder b("parking_sign");
  const Paint panel = Paint::painted(), white = Paint::of({0.97f, 0.97f, 0.97f, 1});
  b.add(slab({-0.04f, -postDown, -0.04f}, {0.04f, -0.5f, 0.04f}, kSteel));
  b.add(slab({-0.03f, -0.5f, -0.5f}, {0.03f, 0.5f, 0.5f}, panel));
  // Seen from +X, left to right runs toward +Z; from -X the other way: the stem goes on each face's left.
  for (float side : {1.0f, -1.0f}) {
    const float x0 = side * 0.03f, x1 = side * 0.05f, z = side;  // z: which way is the reader's right
    const float stem = -0.25f * z, bowlEnd = 0.2f * z, t = 0.1f;
    b.add(slab({x0, -0.35f, stem - t / 2}, {x1, 0.35f, stem + t / 2}, white));
    b.add(slab({x0, 0.25f, stem}, {x1, 0.35f, bowlEnd}, white));
    b.add(slab({x0, -0.02f, stem}, {x1, 0.08f, bowlEnd}, white));
    b.add(slab({x0, -0.02f, bowlEnd - t / 2}, {x1, 0.35f, bowlEnd + t / 2}, white));
  }
  slot = b.build();
  return slot;
}

}  // namespace wh::models
