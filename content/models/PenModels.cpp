#include "content/models/PenModels.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"

namespace wh::models {

namespace {
using mesh::MeshBuilder;
const Paint kPost = Paint::of({0.3f, 0.2f, 0.11f, 1});
const Paint kBar = Paint::of({0.22f, 0.24f, 0.26f, 1});
const Paint kStone = Paint::of({0.62f, 0.58f, 0.5f, 1});
const Paint kBoard = Paint::of({0.16f, 0.36f, 0.2f, 1});
const Paint kHay = Paint::of({0.85f, 0.75f, 0.35f, 1});
}  // namespace

MeshRef gateLeafMesh(float width, float height) {
  MeshBuilder b("gate_leaf");
  const float hx = width / 2, hy = height / 2, t = 0.06f;
  // The frame: two stiles and three rails.
  for (float x : {-hx, hx - 0.12f}) b.add(slab({x, -hy, -t}, {x + 0.12f, hy, t}, kWood));
  for (float y : {-hy, -0.06f, hy - 0.12f}) b.add(slab({-hx, y, -t}, {hx, y + 0.12f, t}, kWood));
  // Bars between, far enough apart to see through, and a brace from the hinge foot to the far top.
  const int bars = std::max(2, static_cast<int>(width / 0.25f));
  for (int i = 1; i < bars; ++i) {
    const float x = -hx + width * static_cast<float>(i) / static_cast<float>(bars);
    b.add(mesh::tube({x, -hy + 0.1f, 0}, {x, hy - 0.1f, 0}, 0.025f, 0.025f, 5, kBar));
  }
  b.add(mesh::tube({-hx + 0.1f, -hy + 0.1f, 0.03f}, {hx - 0.1f, hy - 0.1f, 0.03f}, 0.045f, 0.045f, 4, kPost));
  return b.build();
}

MeshRef fenceMesh(float length, float height) {
  static std::mutex mu;
  static std::map<std::pair<float, float>, MeshRef> made;
  std::lock_guard lock(mu);
  MeshRef& slot = made[{length, height}];
  if (slot) return slot;
  MeshBuilder b("pen_fence");
  const float foot = -height / 2, hz = length / 2;
  const int spans = std::max(1, static_cast<int>(std::ceil(length / 2.5f)));
  for (int k = 0; k <= spans; ++k) {
    const float z = -hz + length * static_cast<float>(k) / static_cast<float>(spans);
    b.add(slab({-0.08f, foot, z - 0.08f}, {0.08f, foot + height + 0.05f, z + 0.08f}, kPost));
  }
  const int rails = height > 1.5f ? 4 : 2;
  for (int i = 0; i < rails; ++i) {
    const float y = foot + height * (0.3f + 0.68f * static_cast<float>(i) / static_cast<float>(rails - 1)) - 0.06f;
    b.add(slab({-0.04f, y, -hz}, {0.04f, y + 0.12f, hz}, kWood));
  }
  slot = b.build();
  return slot;
}

MeshRef gatePostMesh(float height) {
  MeshBuilder b("gate_post");
  b.add(slab({-0.12f, 0, -0.12f}, {0.12f, height, 0.12f}, kPost, 0.02f));
  b.add(slab({-0.16f, height, -0.16f}, {0.16f, height + 0.08f, 0.16f}, kTrim));
  return b.build();
}

MeshRef zooGatewayMesh(float width, float height) {
  MeshBuilder b("zoo_gateway");
  const float hx = width / 2;
  for (float x : {-hx - 0.5f, hx}) {
    b.add(slab({x, 0, -0.5f}, {x + 0.5f, height, 0.5f}, kStone, 0.04f));
    b.add(slab({x - 0.1f, height, -0.6f}, {x + 0.6f, height + 0.25f, 0.6f}, kStone));
  }
  // The beam over the way, and the sign board hung on its front.
  b.add(slab({-hx - 0.6f, height - 0.9f, -0.3f}, {hx + 0.6f, height - 0.5f, 0.3f}, kWood));
  b.add(slab({-hx * 0.8f, height - 0.5f, -0.08f}, {hx * 0.8f, height + 1.3f, 0.08f}, kBoard, 0.03f));
  return b.build();
}

MeshRef troughMesh() {
  MeshBuilder b("trough");
  for (float x : {-0.65f, 0.65f}) {
    b.add(slab({x - 0.05f, 0, -0.3f}, {x + 0.05f, 0.45f, -0.22f}, kPost));
    b.add(slab({x - 0.05f, 0, 0.22f}, {x + 0.05f, 0.45f, 0.3f}, kPost));
  }
  b.add(slab({-0.8f, 0.4f, -0.3f}, {0.8f, 0.46f, 0.3f}, kWood));
  for (float z : {-0.3f, 0.26f}) b.add(slab({-0.8f, 0.46f, z}, {0.8f, 0.75f, z + 0.04f}, kWood));
  for (float x : {-0.8f, 0.76f}) b.add(slab({x, 0.46f, -0.3f}, {x + 0.04f, 0.75f, 0.3f}, kWood));
  b.add(slab({-0.74f, 0.46f, -0.24f}, {0.74f, 0.68f, 0.24f}, kHay));
  return b.build();
}

MeshRef groundArrowMesh(float length) {
  // Every arrow of a level is the same: one mesh for all of them.
  static std::mutex mu;
  static std::map<float, MeshRef> made;
  std::lock_guard lock(mu);
  MeshRef& slot = made[length];
  if (slot) return slot;
  // A shaft and a head, outlined by what is not arrow: nothing of it rises more than a few centimetres.
  MeshBuilder b("ground_arrow");
  const Paint p = Paint::painted();
  const float head = std::min(length * 0.45f, 0.9f);
  b.add(slab({-0.18f, 0, -length / 2}, {0.18f, 0.04f, length / 2 - head}, p));
  const float z0 = length / 2 - head;
  for (float side : {-1.0f, 1.0f}) {
    // Each half of the head: a slab from the tip back to the wing, turned to the head's edge.
    const Vec3 tip{0, 0.02f, length / 2}, wing{side * 0.5f, 0.02f, z0};
    const Vec3 mid = (tip + wing) * 0.5f;
    const float edge = glm::length(tip - wing);
    const float yaw = glm::degrees(std::atan2(tip.x - wing.x, tip.z - wing.z));
    b.add(mesh::transformed(mesh::box({0.22f, 0.04f, edge}, p), mesh::placement(mid + Vec3(-side * 0.08f, 0, 0), {0, yaw, 0})));
  }
  slot = b.build();
  return slot;
}

}  // namespace wh::models
