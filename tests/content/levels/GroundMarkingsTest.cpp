// Every painted ground marking of every level lies above the road it is painted on (asphalt and lane lines), so it
// is drawn and not hidden under the surface.
#include <gtest/gtest.h>

#include <set>

#include "content/environment/EnvironmentScene.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelParts.h"
#include "content/levels/scenery/RoadMesh.h"
#include "engine/Render.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

TEST(GroundMarkings, EveryLevelsMarkingsLieAboveTheRoadAndItsLines) {
  const std::set<std::string> paints = {"bay",         "bus_stop", "check_stop", "load_marking", "release_marking",
                                        "pen_marking", "arrow",       "goal_arrow"};
  std::set<std::string> seen;
  for (int level = 1; level <= 21; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelData data = loadLevelFile(levelFilePath(level));
    Engine e;
    e.setStore(std::make_unique<test::MemoryStore>());
    PhysicsWorld physics(e);
    e.addScene("21_EnvironmentLevels", buildEnvironmentScene, 40);
    e.addScene(
        "Level", [&data](Engine& at) { buildLevelScene(at, data, vehicleTemplates()); }, level);
    e.loadSceneNow(level);
    e.step(0.02);
    for (Object* o : e.liveObjects()) {
      auto* r = o->getComponent<Renderer>();
      if (!r || !r->material || !paints.count(r->material->name)) continue;
      seen.insert(r->material->name);
      const float centre = o->transform().position().y;
      SCOPED_TRACE(o->name());
      EXPECT_GT(centre - r->size.y / 2, scenery::kMarkingY);
      EXPECT_LE(centre + r->size.y / 2, kGroundPaintTop + 1e-4f);
    }
  }
  // The table above must keep meaning something: each kind of marking is found in some level.
  for (const char* kind : {"bay", "bus_stop", "load_marking", "release_marking", "pen_marking", "goal_arrow"})
    EXPECT_TRUE(seen.count(kind)) << kind;
}

}  // namespace
