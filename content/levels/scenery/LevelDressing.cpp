#include "content/levels/scenery/LevelDressing.h"

#include <cmath>
#include <random>

#include "content/levels/scenery/GroundMesh.h"
#include "content/levels/scenery/RoadLayout.h"
#include "content/levels/scenery/RoadMesh.h"
#include "content/models/SceneryModels.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"

namespace wh::scenery {

namespace {

constexpr float kRoadClearance = 8;    // metres from a road's edge to the nearest tree or rock
constexpr float kPointClearance = 20;  // from the spawn, a gate or the bay
constexpr int kVariants = 4;           // shared meshes per kind of tree and rock

float uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

// Far enough from everything the player drives to or past.
bool clear(const LevelData& L, const Vec2& p, float roadMargin) {
  if (distanceToRoads(L.roads, p) < roadMargin) return false;
  auto near = [&](const Vec3& q, float r) { return glm::length(Vec2(q.x, q.z) - p) < r; };
  if (near(L.spawnPosition, kPointClearance) || near(L.destination.position, kPointClearance + 5)) return false;
  for (const BoxSpec& c : L.checkpoints)
    if (near(c.position, kPointClearance)) return false;
  for (const BoxSpec& o : L.obstacles)
    if (near(o.position, 6)) return false;
  return true;
}

Object& meshObject(Engine& e, Object& parent, const std::string& name, const MeshRef& mesh, const MaterialRef& mat) {
  Object& o = e.createObject(name, &parent);
  auto& r = o.addComponent<Renderer>();
  r.mesh = mesh;
  r.material = mat;
  return o;
}

}  // namespace

std::vector<Placement> planScenery(const LevelData& L) {
  const ScenerySpec& s = L.scenery;
  std::vector<Placement> out;
  std::mt19937 rng(s.seed);
  const float half = L.groundSize / 2 - 6;
  const float area = L.groundSize * L.groundSize;
  auto scatter = [&](Placement::Kind kind, int count, float lo, float hi) {
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
      const Vec2 p(uniform(rng, -half, half), uniform(rng, -half, half));
      const float size = uniform(rng, lo, hi), yaw = uniform(rng, 0, 360);
      if (!clear(L, p, kRoadClearance + (kind == Placement::Kind::Building ? size : 0))) continue;
      out.push_back({kind, {p.x, 0, p.y}, yaw, size, s.solid});
      ++placed;
    }
  };
  scatter(Placement::Kind::Tree, static_cast<int>(area / 1500 * s.trees), 5, 11);
  scatter(Placement::Kind::Rock, static_cast<int>(area / 6000 * s.rocks), 0.8f, 2.6f);
  if (s.buildings) scatter(Placement::Kind::Building, 3, 6, 10);
  if (s.fences)
    for (const RoadSpec& r : L.roads) {
      const Vec2 d = r.to - r.from;
      const float len = glm::length(d);
      if (len < 40 || rng() % 2) continue;
      // A field fence beside the road's middle stretch, on one side.
      const Vec2 u = d / len, side = Vec2(u.y, -u.x) * ((rng() % 2 ? 1.0f : -1.0f) * (r.width / 2 + 5));
      for (float t = 0.2f * len; t < 0.8f * len; t += 3) {
        const Vec2 p = r.from + u * t + side;
        if (distanceToRoads(L.roads, p) < 4 || std::fabs(p.x) > half || std::fabs(p.y) > half) continue;
        out.push_back({Placement::Kind::Fence, {p.x, 0, p.y}, glm::degrees(std::atan2(u.x, u.y)), 3, false});
      }
    }
  return out;
}

Object& dressLevel(Engine& e, const LevelData& L) {
  Object& root = e.createObject("Dressing");
  auto plain = std::make_shared<Material>();
  plain->name = "dressing";

  // The flat strips the level builds are drawn by the road meshes from here on.
  for (Object* o : e.liveObjects())
    if (o->name() == "Road" && !o->parent())
      if (auto* r = o->getComponent<Renderer>()) r->visible = false;
  const RoadLayout layout = layoutRoads(L.roads);
  for (const MeshRef& m : roadMeshes(layout)) meshObject(e, root, "RoadSurface", m, plain);

  meshObject(e, root, "GroundCover", groundCoverMesh(L.groundSize, L.scenery.seed), plain);
  if (L.scenery.hills) meshObject(e, root, "Hills", hillsMesh(L.groundSize, 140, 35, L.scenery.seed), plain);

  // Scenery objects share a few meshes per kind; each stands, turned and placed, as its own object.
  std::vector<Vec3> fencePath;
  for (const Placement& p : planScenery(L)) {
    const uint32_t variant = static_cast<uint32_t>(std::lround(p.size * 10)) % kVariants;
    switch (p.kind) {
      case Placement::Kind::Tree: {
        const bool conifer = variant % 2 == 0;
        Object& o = meshObject(e, root, "Tree", models::treeMesh(conifer, 8, L.scenery.seed * 31 + variant), plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        o.transform().setLocalScale(Vec3(p.size / 8));
        if (p.solid) {
          // The trunk stops a vehicle; the crown does not need to.
          auto& c = o.addComponent<BoxCollider>(Vec3(0.6f, 3, 0.6f));
          c.center = {0, 1.5f, 0};
        }
        break;
      }
      case Placement::Kind::Rock: {
        Object& o = meshObject(e, root, "Rock", models::rockMesh(2, L.scenery.seed * 17 + variant), plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        o.transform().setLocalScale(Vec3(p.size / 2));
        if (p.solid) o.addComponent<BoxCollider>(Vec3(1.6f, 0.8f, 1.6f));
        break;
      }
      case Placement::Kind::Building: {
        const Vec3 size{p.size, 3.2f, p.size * 0.7f};
        Object& o = meshObject(e, root, "Building", models::buildingMesh(size, L.scenery.seed + variant), plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        if (p.solid) {
          auto& c = o.addComponent<BoxCollider>(size);
          c.center = {0, size.y / 2, 0};
        }
        break;
      }
      case Placement::Kind::Fence:
        fencePath.push_back(p.position);
        break;
    }
  }
  // Fence posts come in runs three metres apart; a longer step starts a new fence.
  std::vector<Vec3> run;
  auto flush = [&] {
    if (run.size() >= 2) meshObject(e, root, "Fence", models::fenceMesh(run), plain);
    run.clear();
  };
  for (const Vec3& p : fencePath) {
    if (!run.empty() && glm::length(p - run.back()) > 3.5f) flush();
    run.push_back(p);
  }
  flush();
  return root;
}

}  // namespace wh::scenery
