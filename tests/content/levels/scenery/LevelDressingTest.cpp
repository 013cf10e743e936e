#include <gtest/gtest.h>

#include "content/levels/scenery/LevelDressing.h"
#include "content/levels/scenery/RoadLayout.h"
#include "content/models/SceneryModels.h"
#include "engine/Render.h"
#include "engine/mesh/MeshCheck.h"
#include "engine/mesh/MeshOps.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace wh;
using namespace wh::scenery;

namespace {

bool samePlan(const std::vector<Placement>& a, const std::vector<Placement>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].position != b[i].position || a[i].yaw != b[i].yaw || a[i].size != b[i].size)
      return false;
  return true;
}

// The same seed plans the same scenery; another seed plans another; nothing stands on a road or in the way of
// the spawn, a gate or the bay.
TEST(LevelDressing, SeededScenerySameEveryRunAndClearOfTheWay) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    LevelData L = loadLevelFile(levelFilePath(n));
    const std::vector<Placement> plan = planScenery(L);
    EXPECT_TRUE(samePlan(plan, planScenery(L)));
    int trees = 0;
    for (const Placement& p : plan) {
      const Vec2 at(p.position.x, p.position.z);
      EXPECT_GT(distanceToRoads(L.roads, at), p.kind == Placement::Kind::Fence ? 3.9f : 7.9f);
      if (p.kind == Placement::Kind::Tree) ++trees;
      if (p.kind == Placement::Kind::Fence) continue;
      for (const BoxSpec& c : L.checkpoints.points)
        EXPECT_GT(glm::length(Vec2(c.position.x, c.position.z) - at), 19.9f);
      EXPECT_GT(glm::length(Vec2(L.spawn.position.x, L.spawn.position.z) - at), 19.9f);
      EXPECT_LT(std::max(std::fabs(at.x), std::fabs(at.y)), L.ground.size / 2);
    }
    EXPECT_GT(trees, 50);
    L.scenery.seed += 1;
    EXPECT_FALSE(samePlan(plan, planScenery(L)));
  }
}

// Dressing a level adds looks, and colliders only where meant: static boxes on trunks, rocks and buildings, none
// on roads, ground, hills or fences; with "solid": false none at all. The flat road strips are hidden.
TEST(LevelDressing, OnlySolidSceneryStopsVehicles) {
  for (bool solid : {true, false}) {
    SCOPED_TRACE(solid);
    Engine e;
    LevelData L = loadLevelFile(levelFilePath(1));
    L.scenery.solid = solid;
    Object& road = e.createObject("Road");
    road.addComponent<Renderer>();
    Object& root = dressLevel(e, L);
    EXPECT_FALSE(road.getComponent<Renderer>()->visible);
    size_t colliders = 0, vertices = 0;
    for (Object* o : root.children()) {
      const Renderer* r = o->getComponent<Renderer>();
      ASSERT_TRUE(r && r->mesh) << o->name();
      EXPECT_EQ(o->getComponent<Rigidbody>(), nullptr);
      const bool hasCollider = o->getComponent<Collider>() != nullptr;
      const bool mayBeSolid = o->name() == "Tree" || o->name() == "Rock" || o->name() == "Building";
      EXPECT_TRUE(!hasCollider || (solid && mayBeSolid)) << o->name();
      colliders += hasCollider;
      vertices += r->mesh->vertices.size();
    }
    EXPECT_EQ(colliders > 0, solid);
    if (solid) {
      RecordProperty("level 1 dressing vertices", static_cast<int>(vertices));
      RecordProperty("level 1 dressing objects", static_cast<int>(root.children().size()));
      RecordProperty("level 1 dressing colliders", static_cast<int>(colliders));
    }
  }
}

// Water is drawn where the file says, nothing grows in it, and a road across it gets a bridge there.
TEST(LevelDressing, WaterWithABridgeWhereARoadCrosses) {
  Engine e;
  LevelData L = loadLevelFile(levelFilePath(1));
  // A river 12 m across, turned to run along X, under the first straight (which runs along Z).
  L.scenery.water = {{0, 80, 12, 200, 90}};
  for (const Placement& p : planScenery(L))
    EXPECT_FALSE(std::fabs(p.position.z - 80) < 7 && std::fabs(p.position.x) < 100)
        << p.position.x << "," << p.position.z;
  Object& root = dressLevel(e, L);
  int water = 0, bridges = 0;
  for (Object* o : root.children()) {
    if (o->name() == "Water") {
      ++water;
      EXPECT_EQ(o->getComponent<Renderer>()->material->texture, "water") << "drawn as moving water";
    }
    if (o->name() != "Bridge") continue;
    ++bridges;
    EXPECT_NEAR(o->transform().position().x, 0, 0.01f);
    EXPECT_NEAR(o->transform().position().z, 80, 0.01f);
    const auto [lo, hi] = mesh::bounds(*o->getComponent<Renderer>()->mesh);
    EXPECT_GT(hi.z - lo.z, 12.0f) << "spans the river";
    EXPECT_EQ(o->getComponent<Collider>(), nullptr);
  }
  EXPECT_EQ(water, 1);
  EXPECT_EQ(bridges, 1);
}

// Scenery models are sound and cheap: a level holds hundreds of them.
TEST(LevelDressing, SceneryModelsAreSoundAndCheap) {
  struct Case {
    const char* name;
    MeshRef mesh;
    size_t budget;
  };
  const Case cases[] = {
      {"conifer", models::treeMesh(true, 8, 1), 300},
      {"broadleaf", models::treeMesh(false, 8, 2), 500},
      {"rock", models::rockMesh(2, 3), 300},
      {"fence", models::fenceMesh({{0, 0, 0}, {3, 0, 0}, {6, 0, 1}}), 400},
      {"building", models::buildingMesh({8, 3.2f, 6}, 4), 600},
      {"bridge", models::bridgeMesh(40, 10, 6), 2000},
      {"water", models::waterMesh({100, 60}, 5), 500},
      {"stage", models::stageMesh(7.5f, 0.3f), 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const mesh::MeshReport r = mesh::check(*c.mesh);
    EXPECT_TRUE(r.clean()) << r.describe();
    EXPECT_LE(c.mesh->vertices.size(), c.budget);
    EXPECT_GE(mesh::bounds(*c.mesh).first.y, c.name == std::string("bridge") ? -6.01f : -0.2f);
    RecordProperty(std::string(c.name) + " vertices", static_cast<int>(c.mesh->vertices.size()));
  }
}

}  // namespace
