#include "content/models/PenModels.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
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

// Pieces of the same kind and size are one shared mesh, however many a level places.
MeshRef once(const std::string& kind, float a, float b, const std::function<MeshRef()>& make) {
  static std::mutex mu;
  static std::map<std::tuple<std::string, float, float>, MeshRef> made;
  std::lock_guard lock(mu);
  MeshRef& slot = made[{kind, a, b}];
  if (!slot) slot = make();
  return slot;
}
}  // namespace

MeshRef gateLeafMesh(float width, float height) {
  return once("gateLeafMesh", width, height, [=] {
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
  });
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

MeshRef cageDoorMesh(float width, float height) {
  return once("cageDoorMesh", width, height, [=] {
    MeshBuilder b("cage_door");
    const float hx = width / 2, hy = height / 2, t = 0.03f;
    const Paint frame = Paint::of({0.25f, 0.27f, 0.3f, 1}), bars = Paint::of({0.6f, 0.62f, 0.65f, 1});
    for (float x : {-hx, hx - 0.07f}) b.add(slab({x, -hy, -t}, {x + 0.07f, hy, t}, frame));
    for (float y : {-hy, -0.035f, hy - 0.07f}) b.add(slab({-hx, y, -t}, {hx, y + 0.07f, t}, frame));
    for (float x = -hx + 0.2f; x < hx - 0.1f; x += 0.2f)
      b.add(mesh::tube({x, -hy + 0.07f, 0}, {x, hy - 0.07f, 0}, 0.018f, 0.018f, 4, bars));
    return b.build();
  });
}

MeshRef gatePostMesh(float height) {
  return once("gatePostMesh", height, 0, [=] {
    MeshBuilder b("gate_post");
    b.add(slab({-0.12f, 0, -0.12f}, {0.12f, height, 0.12f}, kPost, 0.02f));
    b.add(slab({-0.16f, height, -0.16f}, {0.16f, height + 0.08f, 0.16f}, kTrim));
    return b.build();
  });
}

namespace {
// "ZOO" in block letters on the board's face at z (`side` +1 front, -1 back), reading left to right from that side:
// looking along -Z, +X is on the left.
void zooLetters(MeshBuilder& b, float centreY, float letterH, float side, float z) {
  const float face = -side;  // the way the letters run, along X
  const Paint ink = Paint::of({0.98f, 0.92f, 0.7f, 1});
  const float w = letterH * 0.7f, t = letterH * 0.2f, gap = letterH * 0.25f;
  const float total = 3 * w + 2 * gap;
  const float y0 = centreY - letterH / 2, y1 = centreY + letterH / 2;
  const float z0 = z, z1 = z + side * 0.04f;
  for (int i = 0; i < 3; ++i) {
    // Seen from the back, left and right swap: the first letter goes at the other end.
    const float left = face * (-total / 2 + static_cast<float>(i) * (w + gap));
    const float x0 = face > 0 ? left : left - w, x1 = x0 + w;
    if (i == 0) {
      b.add(slab({x0, y1 - t, z0}, {x1, y1, z1}, ink));
      b.add(slab({x0, y0, z0}, {x1, y0 + t, z1}, ink));
      // The diagonal from the top's right end to the bottom's left, as read from this side.
      const Vec3 from{face > 0 ? x1 - t / 2 : x0 + t / 2, y1 - t, (z0 + z1) / 2};
      const Vec3 to{face > 0 ? x0 + t / 2 : x1 - t / 2, y0 + t, (z0 + z1) / 2};
      const Vec3 mid = (from + to) * 0.5f;
      const float len = glm::length(to - from);
      const float roll = glm::degrees(std::atan2(to.x - from.x, from.y - to.y));
      b.add(mesh::transformed(mesh::box({t, len, 0.04f}, ink), mesh::placement(mid, {0, 0, roll})));
    } else {
      b.add(slab({x0, y1 - t, z0}, {x1, y1, z1}, ink));
      b.add(slab({x0, y0, z0}, {x1, y0 + t, z1}, ink));
      b.add(slab({x0, y0, z0}, {x0 + t, y1, z1}, ink));
      b.add(slab({x1 - t, y0, z0}, {x1, y1, z1}, ink));
    }
  }
}
}  // namespace

MeshRef zooGatewayMesh(float width, float height) {
  return once("zooGatewayMesh", width, height, [=] {
    MeshBuilder b("zoo_gateway");
    const float hx = width / 2;
    for (float x : {-hx - 0.5f, hx}) {
      b.add(slab({x, 0, -0.5f}, {x + 0.5f, height, 0.5f}, kStone, 0.04f));
      b.add(slab({x - 0.1f, height, -0.6f}, {x + 0.6f, height + 0.25f, 0.6f}, kStone));
    }
    // The beam over the way, and the sign board hung on its front.
    b.add(slab({-hx - 0.6f, height - 0.9f, -0.3f}, {hx + 0.6f, height - 0.5f, 0.3f}, kWood));
    b.add(slab({-hx * 0.8f, height - 0.5f, -0.08f}, {hx * 0.8f, height + 1.3f, 0.08f}, kBoard, 0.03f));
    const float letters = std::min(1.4f, hx * 1.6f / 2.6f);
    for (float face : {1.0f, -1.0f}) zooLetters(b, height + 0.4f, letters, face, face * 0.08f);
    return b.build();
  });
}

MeshRef troughMesh() {
  return once("troughMesh", 0, 0, [=] {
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
  });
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
    b.add(mesh::transformed(mesh::box({0.22f, 0.04f, edge}, p),
                            mesh::placement(mid + Vec3(-side * 0.08f, 0, 0), {0, yaw, 0})));
  }
  slot = b.build();
  return slot;
}

}  // namespace wh::models
