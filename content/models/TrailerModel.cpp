// The semi-trailer: a stake-sided animal carrier on a raised deck, a solid bulkhead at the front, landing legs,
// mudguards and lamps, and a two-leaf rear gate whose leaves are their own meshes hinged at the rear corners.
#include <map>
#include <mutex>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"
#include "content/models/VehicleModel.h"

namespace wh::models {

namespace {

TrailerModel build(const std::string& key, const vehicle::TrailerSpec& t) {
  TrailerModel out;
  const Vec3 half = t.bodySize * 0.5f;
  const float front = t.bodyCenter.z + half.z, back = t.bodyCenter.z - half.z;
  const float hw = half.x - 0.03f;
  const float deck0 = t.bodyCenter.y - half.y + 0.5f, deckTop = deck0 + 0.18f;
  const float sideTop = deckTop + 0.95f;

  mesh::MeshBuilder b(key + "_trailer");
  b.add(slab({-hw, deck0, back}, {hw, deckTop, front}, kPaint, 0.03f));
  // Main beams under the deck, reaching forward to the kingpin plate.
  b.addMirrored(slab({0.4f, deck0 - 0.3f, back + 0.2f}, {0.55f, deck0, front - 0.1f}, kSteel), glm::mat4(1));
  b.add(slab({-0.6f, t.kingpin.y - 0.02f, t.kingpin.z - 0.5f}, {0.6f, deck0, t.kingpin.z + 0.6f}, kSteel));
  b.add(mesh::cylinder(0.05f, 0.15f, 6, kSteel), Vec3(t.kingpin.x, t.kingpin.y - 0.05f, t.kingpin.z));
  // Stake sides with two rails, and the bulkhead.
  const float step = (front - back - 0.2f) / 8;
  for (float z = back + 0.1f; z <= front - 0.1f + 1e-3f; z += step)
    b.addMirrored(slab({hw - 0.08f, deckTop, z - 0.05f}, {hw, sideTop, z + 0.05f}, kTrim), glm::mat4(1));
  for (float y : {deckTop + 0.4f, sideTop - 0.1f})
    b.addMirrored(slab({hw - 0.06f, y, back + 0.05f}, {hw + 0.01f, y + 0.1f, front - 0.05f}, kPaintShade),
                  glm::mat4(1));
  b.add(slab({-hw, deckTop, front - 0.1f}, {hw, sideTop + 0.5f, front}, kPaint, 0.02f));
  // Landing legs just behind the kingpin, mudguards over the wheels, a rear bumper with lamps.
  for (float x : {-0.9f, 0.9f}) {
    b.add(slab({x - 0.06f, 0.1f, t.kingpin.z - 1.4f}, {x + 0.06f, deck0 - 0.3f, t.kingpin.z - 1.28f}, kSteel));
    b.add(slab({x - 0.15f, 0.04f, t.kingpin.z - 1.5f}, {x + 0.15f, 0.1f, t.kingpin.z - 1.18f}, kSteel));
  }
  float zMin = 1e9f, zMax = -1e9f, wheelR = 0.5f;
  for (const vehicle::WheelSpec& w : t.wheels) {
    zMin = std::min(zMin, w.position.z);
    zMax = std::max(zMax, w.position.z);
    wheelR = w.radius;
    if (w.position.x < 0)
      b.add(mesh::tube({w.position.x + 0.15f, w.position.y, w.position.z},
                       {-w.position.x - 0.15f, w.position.y, w.position.z}, 0.08f, 0.08f, 8, kSteel));
  }
  if (!t.wheels.empty()) {
    const float x = std::abs(t.wheels.front().position.x);
    b.addMirrored(slab({x - 0.25f, wheelR + 0.12f, zMin - wheelR - 0.1f},
                       {x + 0.25f, wheelR + 0.16f, zMax + wheelR + 0.1f}, kTrim),
                  glm::mat4(1));
    b.addMirrored(
        slab({x - 0.25f, 0.05f, zMin - wheelR - 0.15f}, {x + 0.25f, wheelR + 0.16f, zMin - wheelR - 0.1f}, kTrim),
        glm::mat4(1));
  }
  b.add(slab({-hw + 0.1f, 0.3f, back - 0.05f}, {hw - 0.1f, 0.5f, back + 0.15f}, kTrim));
  b.addMirrored(slab({hw - 0.45f, deck0 - 0.15f, back - 0.03f}, {hw - 0.1f, deck0, back + 0.01f}, kTail), glm::mat4(1));
  for (float z = back + 1.0f; z < front - 0.5f; z += 2.5f)
    b.addMirrored(slab({hw, deck0 + 0.04f, z}, {hw + 0.02f, deck0 + 0.14f, z + 0.12f}, kAmber), glm::mat4(1));
  out.shell = {"TrailerShell", {0, 0, 0}, share(Mesh(b.mesh()), key + "_trailer")};
  out.cargoAt = {0, deckTop + 0.72f, t.bodyCenter.z};

  // Rear gate: two leaves, each hinged at its outer rear corner.
  for (int leaf = 0; leaf < 2; ++leaf) {
    const float s = leaf == 0 ? -1.0f : 1.0f;
    const Vec3 hinge{s * hw, deckTop, back};
    mesh::MeshBuilder d(key + "_gate");
    for (float y : {0.05f, 0.45f, 0.85f})
      d.add(slab({s * hw, deckTop + y, back - 0.06f}, {0, deckTop + y + 0.12f, back}, kPaintShade));
    for (float x : {0.1f, hw / 2, hw - 0.1f})
      d.add(slab({s * (x - 0.04f), deckTop, back - 0.07f}, {s * (x + 0.04f), sideTop, back + 0.0f}, kTrim));
    out.doors.push_back(
        {leaf == 0 ? "Trailer Gate Left" : "Trailer Gate Right", hinge, share(relativeTo(d, hinge), key + "_gate")});
  }
  return out;
}

}  // namespace

const TrailerModel& trailerModel(const std::string& key, const vehicle::TrailerSpec& desc) {
  static std::mutex mu;
  static std::map<std::string, TrailerModel> cache;
  std::lock_guard lock(mu);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, build(key, desc)).first;
  return it->second;
}

}  // namespace wh::models
