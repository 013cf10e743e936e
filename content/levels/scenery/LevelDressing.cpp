#include "content/levels/scenery/LevelDressing.h"

#include "content/levels/LevelBuild.h"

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

// `p` in the water area's own frame (x across, z along).
Vec2 waterLocal(const WaterSpec& w, const Vec2& p) {
  const float a = glm::radians(w.yaw);
  const Vec2 d = p - Vec2(w.x, w.z);
  return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

bool inWater(const LevelData& L, const Vec2& p, float margin) {
  for (const WaterSpec& w : L.scenery.water) {
    const Vec2 q = waterLocal(w, p);
    if (std::fabs(q.x) < w.width / 2 + margin && std::fabs(q.y) < w.length / 2 + margin) return true;
  }
  return false;
}

bool inWaterVolume(const LevelData& L, const Vec2& p, float margin) {
  for (const BoxSpec& b : L.water) {
    const Vec2 q = waterLocal({b.position.x, b.position.z, b.size.x, b.size.z, b.yaw}, p);
    if (std::fabs(q.x) < b.size.x / 2 + margin && std::fabs(q.y) < b.size.z / 2 + margin) return true;
  }
  return false;
}

// The part [t0, t1] of the road from a to b that crosses the water area, if any (Liang-Barsky clipping in the
// area's frame).
bool crossing(const WaterSpec& w, const Vec2& a, const Vec2& b, float& t0, float& t1) {
  const Vec2 p = waterLocal(w, a), d = waterLocal(w, b) - p;
  t0 = 0;
  t1 = 1;
  const float half[2] = {w.width / 2, w.length / 2};
  for (int k = 0; k < 2; ++k) {
    for (float s : {-1.0f, 1.0f}) {
      const float num = half[k] - s * p[k], den = s * d[k];
      if (std::fabs(den) < 1e-9f) {
        if (num < 0) return false;
        continue;
      }
      const float t = num / den;
      if (den > 0)
        t1 = std::min(t1, t);
      else
        t0 = std::max(t0, t);
    }
  }
  return t1 > t0;
}

// Far enough from everything the player drives to or past.
bool clear(const LevelData& L, const Vec2& p, float roadMargin) {
  if (distanceToRoads(L.roads, p) < roadMargin || inWater(L, p, 3)) return false;
  auto near = [&](const Vec3& q, float r) { return glm::length(Vec2(q.x, q.z) - p) < r; };
  if (near(L.spawn.position, kPointClearance) || near(L.destination.position, kPointClearance + 5)) return false;
  for (const BoxSpec& c : L.checkpoints.points)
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

// Headless, nobody sees the scenery: it stands, with its colliders, without the meshes that cost a level's start.
template <class Make>
MeshRef seen(const Engine& e, Make make) {
  return e.headless() ? nullptr : make();
}

}  // namespace

std::vector<Placement> planScenery(const LevelData& L) {
  const ScenerySpec& s = L.scenery;
  std::vector<Placement> out;
  std::mt19937 rng(s.seed);
  const float half = L.ground.size / 2 - 6;
  const float area = L.ground.size * L.ground.size;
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
        if (distanceToRoads(L.roads, p) < 4 || inWater(L, p, 1) || std::fabs(p.x) > half || std::fabs(p.y) > half)
          continue;
        out.push_back({Placement::Kind::Fence, {p.x, 0, p.y}, glm::degrees(std::atan2(u.x, u.y)), 3, false});
      }
    }
  // Nothing stands in the level's water volumes either (a lake the dressing does not draw itself). Dropped
  // afterwards, so the rest of the scenery stays where the seed put it.
  std::erase_if(out, [&L](const Placement& p) { return inWaterVolume(L, {p.position.x, p.position.z}, 1); });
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
  // The road and the ground take the renderer's procedural surfaces over their vertex colours.
  auto asphalt = std::make_shared<Material>(*plain);
  asphalt->texture = "asphalt";
  auto grass = std::make_shared<Material>(*plain);
  grass->texture = "grass";
  for (const MeshRef& m : roadMeshes(layout)) meshObject(e, root, "RoadSurface", m, asphalt);

  meshObject(e, root, "GroundCover", seen(e, [&] { return groundCoverMesh(L.ground.size, L.scenery.seed); }), grass);

  // Water lies just under the road's looks; a road across it runs between a bridge's railings.
  auto water = std::make_shared<Material>();
  water->name = "water";
  water->texture = "water";
  for (const WaterSpec& w : L.scenery.water) {
    Object& o = meshObject(e, root, "Water", models::waterMesh({w.width, w.length}, 4), water);
    o.transform().setPosition({w.x, kVergeY - 0.008f, w.z});
    o.transform().setEulerAngles({0, w.yaw, 0});
    for (const RoadSpec& r : L.roads) {
      float t0 = 0, t1 = 0;
      if (!crossing(w, r.from, r.to, t0, t1)) continue;
      const Vec2 d = r.to - r.from, mid = r.from + d * ((t0 + t1) / 2);
      const float len = glm::length(d) * (t1 - t0) + 4;
      Object& bridge = meshObject(e, root, "Bridge", models::bridgeMesh(len, r.width + 0.6f, 4), plain);
      bridge.transform().setPosition({mid.x, 0, mid.y});
      bridge.transform().setEulerAngles({0, glm::degrees(std::atan2(d.x, d.y)), 0});
    }
  }
  if (L.scenery.hills)
    meshObject(e, root, "Hills", seen(e, [&] { return hillsMesh(L.ground.size, 140, 35, L.scenery.seed); }), plain);

  // Scenery objects share a few meshes per kind; each stands, turned and placed, as its own object.
  std::vector<Vec3> fencePath;
  for (const Placement& p : planScenery(L)) {
    const uint32_t variant = static_cast<uint32_t>(std::lround(p.size * 10)) % kVariants;
    switch (p.kind) {
      case Placement::Kind::Tree: {
        const bool conifer = variant % 2 == 0;
        const MeshRef tree = seen(e, [&] { return models::treeMesh(conifer, 8, L.scenery.seed * 31 + variant); });
        Object& o = meshObject(e, root, "Tree", tree, plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        o.transform().setLocalScale(Vec3(p.size / 8));
        if (p.solid) {
          // The trunk stops a vehicle; the crown does not need to.
          auto& c = o.addComponent<BoxCollider>(Vec3(0.6f, 3, 0.6f));
          c.setCenter({0, 1.5f, 0});
        }
        break;
      }
      case Placement::Kind::Rock: {
        const MeshRef rock = seen(e, [&] { return models::rockMesh(2, L.scenery.seed * 17 + variant); });
        Object& o = meshObject(e, root, "Rock", rock, plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        o.transform().setLocalScale(Vec3(p.size / 2));
        if (p.solid) o.addComponent<BoxCollider>(Vec3(1.6f, 0.8f, 1.6f));
        break;
      }
      case Placement::Kind::Building: {
        const Vec3 size{p.size, 3.2f, p.size * 0.7f};
        const MeshRef building = seen(e, [&] { return models::buildingMesh(size, L.scenery.seed + variant); });
        Object& o = meshObject(e, root, "Building", building, plain);
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        if (p.solid) {
          auto& c = o.addComponent<BoxCollider>(size);
          c.setCenter({0, size.y / 2, 0});
        }
        break;
      }
      case Placement::Kind::Fence: fencePath.push_back(p.position); break;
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

namespace wh {

void buildScenery(LevelBuild& b) { scenery::dressLevel(b.e, b.level); }

}  // namespace wh
