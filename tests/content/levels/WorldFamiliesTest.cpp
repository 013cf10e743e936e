// The level families of the living world read from a level file and built into a level scene.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/environment/EnvironmentScene.h"
#include "content/levels/LevelData.h"
#include "engine/Render.h"
#include "engine/mesh/MeshOps.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/FinalDestination.h"
#include "game/mission/triggerStone.h"
#include "game/play/Checkpoint.h"
#include "game/play/luggageController.h"
#include "game/play/luggageDetect.h"
#include "game/play/luggageReturn.h"
#include "game/play/waterCollision.h"
#include "game/vehicle/DayToNight.h"
#include "game/vehicle/Lightning.h"
#include "game/vehicle/Load.h"
#include "game/vehicle/Traffic.h"
#include "packages/ai/AgentRig.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/terrain/TerrainGenerator.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// Follows level data from text to running scene. This one description is first parsed and checked
// field by field, then damaged in one place at a time to see which field the error names, and then
// built into a scene whose objects must be linked to each other. The later tests use shipped files
// instead: the generated terrain with a level's cuts in it, and a long level whose distant cars
// must be switched off. The damaged variants are made by literal text search, so the spacing and
// wording of this JSON matter to the tests.
const std::string kWorld = R"({
  "name": "World", "level": 7,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 300]}],
  "checkpoints": {"points": [{"position": [0, 2, 20]}, {"position": [0, 2, 40]}]},
  "destination": {"position": [0, 0, 100], "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]},
  "flats": [{"min": [20, 20], "max": [60, 60]}],
  "water": [{"position": [30, 0.4, 150], "size": [20, 2.4, 40], "yaw": 30}],
  "traffic": {"distance": 90, "nodes": [[-2, 0], [-2, 300], [100, 300]],
              "roads": [{"from": 0, "to": 1, "speed": 36}, {"from": 1, "to": 2, "lanes": 2, "oneWay": true}],
              "cars": [{"road": 1, "at": 20, "lane": 1, "route": [2]}], "spread": 9},
  "luggage": {"points": [[0, 3, 5], [0, 3, 6]], "drop": [{"position": [3, 1, 5]}], "return": [{"position": [0, 3, 5]}]},
  "zones": {"cubes": {"green": [[10, 1, 60], [20, 1, 60], [30, 1, 60], [40, 1, 60]],
                      "blue": [[10, 1, 80], [20, 1, 80], [30, 1, 80], [40, 1, 80]]},
            "rockslides": [{"volume": {"position": [0, 2, 200]}, "stones": [[3, 8, 230], [4, 8, 232], [2, 8, 234]]}]},
  "effects": {"lightning": {"offMin": 2, "offMax": 3}, "sunTilt": 0.2, "lamps": [[5, 1.5, 30]]}
})";

// A few values of each kind are read back first, which shows that the undamaged text is accepted.
// Only then does a rejection below point to the edit and not to the base text.
TEST(WorldFamilies, ReadEveryFamilyAndNameTheFieldOfABadValue) {
  const LevelData L = parseLevel(kWorld, "w.json");
  ASSERT_EQ(L.water.size(), 1u);
  EXPECT_FLOAT_EQ(L.water[0].yaw, 30);
  EXPECT_EQ(L.traffic.nodes.size(), 3u);
  EXPECT_TRUE(L.traffic.roads[1].oneWay);
  EXPECT_EQ(L.traffic.cars[0].route, std::vector<int>{2});
  EXPECT_EQ(L.traffic.spread, 9);
  EXPECT_EQ(L.luggage.points.size(), 2u);
  ASSERT_TRUE(L.zones.cubes);
  EXPECT_EQ(L.zones.cubes->blue.size(), 4u);
  EXPECT_FLOAT_EQ(*L.effects.sunTilt, 0.2f);
  EXPECT_FLOAT_EQ(L.effects.lightning->offMax, 3);

  // One edit of the JSON: the text to find, what replaces it, and the path the error must report.
  // Indices in the path count from 0, and a rule about a whole entry names the entry, not one of
  // its values.
  struct Case {
    std::string from, to, field;
  };
  for (const Case& c : {
           // Each row breaks one rule. Node 5 is not among nodes 0 to 2, a road may not end where
           // it starts, lane 2 is past the end on a road with lanes 0 and 1, and a car cannot go
           // in reverse on a one-way road. Further down, the blue cubes drop from four to three,
           // the stones from three to two, and the flat's far x of 10 lies below its near x of 20.
           Case{R"("from": 0, "to": 1, "speed": 36)", R"("from": 0, "to": 5)", "traffic.roads[0].to"},
           Case{R"("from": 0, "to": 1, "speed": 36)", R"("from": 1, "to": 1)", "traffic.roads[0]"},
           Case{R"("lane": 1)", R"("lane": 2)", "traffic.cars[0].lane"},
           Case{R"("road": 1, "at": 20)", R"("road": 1, "reverse": true, "at": 20)", "traffic.cars[0].reverse"},
           Case{R"("route": [2])", R"("route": [2.5])", "traffic.cars[0].route[0]"},
           Case{R"("size": [20, 2.4, 40])", R"("size": [20, 0, 40])", "water[0].size[1]"},
           Case{R"("blue": [[10, 1, 80], )", R"("blue": [)", "zones.cubes"},
           Case{R"([4, 8, 232], )", "", "zones.rockslides[0].stones"},
           Case{R"("offMin": 2, "offMax": 3)", R"("offMin": 2, "offMax": 1)", "effects.lightning.offMax"},
           Case{R"("max": [60, 60])", R"("max": [10, 60])", "flats[0]"},
           Case{R"("points": [[0, 3, 5], [0, 3, 6]])", R"("points": [])", "luggage.points"},
       }) {
    // Every case starts from a fresh copy, so the edits never add up. Only the first occurrence is
    // replaced, so the search text must be long enough to hit the intended place.
    std::string text = kWorld;
    const size_t at = text.find(c.from);
    // Without this check, a search text that no longer matches kWorld would show up as a confusing
    // failure further on.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    try {
      parseLevel(text, "w.json");
      // Reached only when parsing did not throw, which means the damaged text was taken as valid.
      ADD_FAILURE() << "accepted: " << c.field;
    } catch (const LevelFileError& e) {
      // The exact path is compared, so an error raised for another reason does not pass. An
      // exception of another type is not caught here and fails the test.
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
}

class WorldScene : public test::LevelFixture {};

// Builds kWorld once and goes through its families in turn. Beyond the existence of each part, it
// checks the references between them, since a part that is present but not linked would do nothing
// in play.
TEST_F(WorldScene, BuildsTrafficWaterLuggageZonesAndEffectsWiredToTheLevel) {
  auto& gc = loadLevel(7, kWorld);
  // Traffic: the listed car and nine spread ones under one parent, each with its rig on the network.
  Object* parent = engine.find("TrafficCars");
  ASSERT_TRUE(parent);
  ASSERT_EQ(parent->children().size(), 10u);
  for (Object* car : parent->children()) {
    auto* t = car->getComponent<Traffic>();
    ASSERT_TRUE(t);
    EXPECT_EQ(car->tag(), "Traffic");
    EXPECT_EQ(t->WheelArrays.size(), 4u);
    EXPECT_EQ(t->raycastPoint.size(), 1u);
    ASSERT_TRUE(car->findChild("AI"));
    // The rig sits on the child named AI, but the body it steers must be the car itself.
    EXPECT_EQ(car->findChild("AI")->getComponent<ai::AgentRig>()->agent().body.get(), car);
  }
  auto* load = engine.findObjectOfType<Load>();
  ASSERT_TRUE(load);
  EXPECT_FLOAT_EQ(load->distance, 90);
  // The component that holds the traffic distance must point at the very parent the cars were put
  // under.
  EXPECT_EQ(load->AICarPerent.get(), parent);
  // The listed car starts 20 m along the one-way road, in its second lane.
  const Vec3 first = parent->children()[0]->transform().position();
  // Road 1 runs from node 1 at (-2, 300) to node 2 at (100, 300), so 20 m along it is x = 18. The
  // lane then shifts the car 1.75 m to the right of the node line, to z = 298.25.
  EXPECT_NEAR(first.x, -2 + 20, 0.01f);
  EXPECT_NEAR(first.z, 300 - 1.75f, 0.01f);  // the outer lane, right of travel: east-bound, that is south

  auto* water = engine.findObjectOfType<waterCollision>();
  ASSERT_TRUE(water);
  EXPECT_EQ(water->gameManagerScript.get(), &gc);
  // Its top is drawn as moving water over the volume's whole area, on cells short enough for the renderer's waves,
  // just above the ground kept level under it.
  Object* top = water->gameObject().findChild("Surface");
  ASSERT_TRUE(top);
  const auto* surface = top->getComponent<Renderer>();
  ASSERT_TRUE(surface && surface->mesh && surface->material);
  EXPECT_EQ(surface->material->texture, "water");
  const auto [lo, hi] = mesh::bounds(*surface->mesh);
  // The bounds are those of the mesh in its own space, so the volume's yaw of 30 must not show in
  // them. Turned vertices would span about 37 m in x instead of 20.
  EXPECT_NEAR(hi.x - lo.x, 20, 0.01f);
  EXPECT_NEAR(hi.z - lo.z, 40, 0.01f);
  // Cells of at most 3 m need 7 across 20 m and 14 along 40 m, which makes 8 x 15 = 120 vertices.
  EXPECT_GE(surface->mesh->vertices.size(), size_t{8 * 15}) << "cells of 3 m or less";
  EXPECT_NEAR(top->transform().position().y, 0.06f, 1e-4f);

  auto* luggage = engine.findObjectOfType<luggageController>();
  ASSERT_TRUE(luggage);
  EXPECT_EQ(luggage->luggage.size(), 2u);
  EXPECT_EQ(luggage->instPoints->children().size(), 2u);
  EXPECT_TRUE(engine.findObjectOfType<luggageDetect>());
  EXPECT_TRUE(engine.findObjectOfType<luggageReturn>());
  // Calls the spawning method by name instead of playing up to it. Two points in the level must
  // give two tagged pieces.
  luggage->callMethod("instantiateLuggageObj");
  EXPECT_EQ(engine.findAllWithTag("Luggage").size(), 2u);

  // The arena takes the chain's last step; the cubes open the bay.
  auto* arena = engine.findObjectOfType<Arena_CubeControls>();
  ASSERT_TRUE(arena);
  // The search includes inactive objects, as the bay may still be hidden at this stage.
  EXPECT_EQ(arena->gameObjective.get(), &engine.findObjectOfType<FinalDestination>(true)->gameObject());
  Object* cubes = nullptr;
  for (Object* o : engine.liveObjects())
    if (o->name() == "CubeArena") cubes = o;  // inactive until the last checkpoint
  ASSERT_TRUE(cubes);
  EXPECT_FALSE(cubes->activeSelf());
  // Together with the check on gameObjective this fixes the order: the checkpoint chain leads to
  // the cubes, and the cubes lead to the destination.
  EXPECT_EQ(gc.checkPointParent->parkingSpot.get(), cubes);
  EXPECT_EQ(engine.findObjectOfType<triggerStone>()->SnowStone.size(), 3u);

  EXPECT_TRUE(engine.findObjectOfType<Lightning>());
  // The sun tilt waits for the environment's sun, then holds it.
  auto* tilt = engine.findObjectOfType<DayToNight>();
  ASSERT_TRUE(tilt);
  EXPECT_FALSE(tilt->enabled());
  // The level is loaded here without the environment, so the test supplies the object the tilt
  // looks for by name.
  engine.createObject("Sun");
  engine.runFor(0.1);
  EXPECT_TRUE(tilt->enabled());
  EXPECT_EQ(tilt->abc.get(), engine.find("Sun"));
}

// Runs the environment without the level fixture: the shipped data with level 3's cuts goes
// through the scene builder, and the terrain, its collider and its trees are then examined.
TEST(EnvironmentSceneTest, TheShippedWorldIsGeneratedAtStartWithTheLevelsCutIn) {
  EnvironmentData env = loadEnvironmentFile(environmentFilePath());
  const LevelData three = loadLevelFile(levelFilePath(3));
  // The cuts have to be in the data before the scene is built, because the terrain is generated
  // from it and is expected to be generated just once.
  addTerrainCuts(three, env.terrain);
  Engine engine;
  PhysicsWorld physics(engine);
  // The builder holds env by reference, so env must stay alive until the scene has been loaded.
  engine.addScene(
      "21_EnvironmentLevels", [&env](Engine& e) { buildEnvironment(e, env); }, 0);
  engine.loadSceneNow(0);
  engine.step(0.02);
  Object* terrain = engine.find("Terrain");
  ASSERT_TRUE(terrain);
  EXPECT_EQ(terrain->getComponent<terrain::TerrainGenerator>()->generatedCount(), 1);
  const auto& data = terrain->getComponent<terrain::TerrainCollider>()->data();
  ASSERT_TRUE(data);
  // Level 3's road and river lie level; the rim of the world rises.
  for (Vec2 p : {Vec2(0, 0), Vec2(40, 130), Vec2(-10, 300), Vec2(76, 60)})
    EXPECT_NEAR(data->heightAt(p.x, p.y), 0, 0.05f);
  // Far from the level the ground must still be high, which shows that the cuts flatten only their
  // own area and not the whole terrain.
  EXPECT_GT(data->heightAt(1000, 0), 30);
  // The ray starts 50 m up and reaches down to y = -50. Hitting the terrain shows that physics
  // knows the collider, beyond its height data being right.
  auto hit = physics.raycast({0, 50, 0}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, terrain);
  // The trees the level controller hides in levels 5 and 6, and no tree on a road.
  Object* extra = engine.findWithTag("ExtraTrees");
  ASSERT_TRUE(extra);
  EXPECT_FALSE(extra->children().empty());
  EXPECT_TRUE(engine.find("Sun"));
  for (Object* t : engine.find("Trees")->children()) {
    const Vec3 p = t->transform().position();
    // The box covers the road around the origin: 8 m to either side in x, and z from -15 to 20. A
    // tree at x = 9 passes.
    EXPECT_FALSE(std::abs(p.x) < 8 && p.z > -15 && p.z < 20) << p.x << "," << p.z;
  }
}

}  // namespace

namespace {

// Compares each car's state with its distance from the player, using the same radius the level's
// Load component holds, so changing the distance in the level file does not break the test.
TEST_F(WorldScene, TheGrandToursFiftyCarsDriveOnlyNearThePlayer) {
  std::ifstream in(levelFilePath(21));
  std::stringstream text;
  text << in.rdbuf();
  auto& gc = loadLevel(21, text.str());
  engine.runFor(6);  // the optimiser's first pass is 4 s after the start
  // Disabled components have to be included, or the far cars would be missing from the 50.
  const auto cars = engine.findObjectsOfType<Traffic>(true);
  ASSERT_EQ(cars.size(), 50u);
  // Positions are read after the run, so they are the current ones and not those at the start.
  const Vec3 player = gc.playerRef->transform().position();
  const float radius = engine.findObjectOfType<Load>()->distance;
  int near = 0;
  for (Traffic* t : cars) {
    const bool isNear = glm::length(t->transform().position() - player) < radius;
    near += isNear;
    // Checked both ways: a near car must be enabled and a far one must not be.
    EXPECT_EQ(t->enabled(), isNear);
    if (!isNear) {
      EXPECT_FALSE(t->AI->activeSelf()) << "a far car's agent is off";
    }
  }
  // With no car near, the enabled side would go untested. The upper bound does the same for the
  // other side, as it leaves at least 41 cars that must be off.
  EXPECT_GT(near, 0);
  EXPECT_LT(near, 10) << "most of the loop is far away";
}

}  // namespace
