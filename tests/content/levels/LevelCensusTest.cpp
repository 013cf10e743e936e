// The level census: every level file built into its scene as the game builds it (headless), counted against what
// the level plan gives that level: its components, its named objects and how long its roads are. A row of the
// table that the scene does not hold names the level and what is missing.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Render.h"
#include "packages/cutscene/Cutscene.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// What the plan gives a level beyond the base kit: components by class name, each at least once, and the road's
// length in metres.
struct CensusRow {
  int level;
  std::vector<std::string> components;
  float roadMin, roadMax;
};

// The base kit every level holds: the chain, the bay's marker and arrows, the pointer to the goal.
const std::vector<std::string> kBaseKit = {"Checkpoint",        "ObjectiveProjectorScript", "PlayArrowAnimation",
                                           "PlayParkAnimation", "parkingSpot",              "lookAtDest"};

const std::vector<CensusRow> kPlan = {
    {1, {"scriptForGameobjects", "CrowFlyingPatterns"}, 250, 340},
    {2, {"scriptForGameobjects", "ZooOncube", "ZooOffONCube", "road1ON", "road2ON", "road3ON", "road4ON"}, 280, 360},
    {3, {"scriptForGameobjects", "ZebraSound", "waterCollision", "CrowFlyingPatterns"}, 330, 400},
    {4, {"scriptForGameobjects", "distanceChecker"}, 280, 360},
    {5,
     {"Level5_Rounds", "Arena_CubeControls", "textDeactivate", "checkPercentage", "cheeringSound", "cheeringSoundOff",
      "toggleActivation", "RotateGlow", "rotate", "shineEffectManager"},
     200, 320},
    {6,
     {"scriptForGameobjects", "loinWalking", "truckToAnimalChange", "truckCubeScript", "ChangePositionAnimal",
      "OpenGate", "closeGate", "LevelClearAnimal"},
     380, 460},
    {7,
     {"scriptForGameobjects", "Traffic", "Load", "ChangePositionAnimal", "truckCubeScript", "zebraGate", "ZebraSound",
      "LevelClearAnimal"},
     500, 600},
    {8, {"scriptForGameobjects", "animalDestroy", "animalParking", "rotate", "FinalDestination1"}, 300, 450},
    {9,
     {"scriptForGameobjects", "animalDestroy", "animalParking", "effect_activate", "CrowFlyingPatterns",
      "ExternalCubeForest"},
     650, 760},
    {10,
     {"scriptForGameobjects", "Lightning", "lightChange", "waterCollision", "truckparkingAnimation", "BearGate",
      "LevelClearAnimal"},
     850, 1100},
    {11,
     {"Traffic", "Load", "PeopleActive", "subObjective", "luggageController", "luggageDetect", "luggageReturn",
      "finalParking"},
     850, 1000},
    {12, {"effect_deactivate", "triggerStone", "DayToNight", "FinalDestinationhilliBus", "CameraShake"}, 750, 1100},
    {13,
     {"scriptForGameobjects", "FinalDestinationCheck", "waterCollision", "Traffic", "ChangePositionAnimal",
      "truckCubeScript", "hippoGate", "LevelClearAnimal"},
     700, 900},
    {14,
     {"scriptForGameobjects", "Traffic", "ExternalCubecity", "waterCollision", "road1ON", "road2ON", "road3ON",
      "road4ON", "road4off", "ZooOncube", "ZooOffONCube", "scriptforCutscene", "toggleActivation",
      "shineEffectManager"},
     1000, 1500},
    {15, {"subObjective", "PeopleActive", "cheeringSound", "finalParking"}, 650, 800},
    {16, {"scriptForGameobjects", "DayToNight", "lightChange", "blinkidicator", "Traffic", "distanceChecker"}, 850, 1000},
    {17, {"Lightning", "waterCollision", "FinalDestinationCheck", "FinalDestination1"}, 850, 1100},
    {18, {"triggerStone", "effect_deactivate", "FinalDestinationhilliBus", "CameraShake"}, 1000, 1200},
    {19,
     {"scriptForGameobjects", "animalDestroy", "animalParking", "BearGate", "zebraGate", "hippoGate",
      "ChangePositionAnimal", "truckCubeScript", "OpenGate", "closeGate", "LevelClearAnimal"},
     750, 900},
    {20,
     {"Level5_Rounds", "Arena_CubeControls", "textDeactivate", "checkPercentage", "Traffic", "cheeringSound"}, 300,
     450},
    {21, {"Traffic", "waterCollision", "triggerStone", "cheeringSound", "CameraShake"}, 3800, 5000},
};

std::string className(const Component& c) {
  int status = 0;
  char* raw = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : typeid(c).name();
  std::free(raw);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The level's file built into a level scene, its objects counted by component class (inactive ones too).
class LevelCensus : public test::LevelFixture, public ::testing::WithParamInterface<CensusRow> {
 protected:
  const LevelData& build(int n) {
    data = std::make_shared<LevelData>(loadLevelFile(levelFileOf(n)));
    engine.addScene("Home", [](Engine& e) { e.createObject("Home"); }, 0);
    engine.addScene("Level", [d = data](Engine& e) { buildLevelScene(e, *d, vehicleTemplates()); }, n);
    engine.loadSceneNow(n);
    engine.step(0.02);
    for (Object* o : engine.liveObjects())
      for (const auto& c : o->components()) ++census[className(*c)];
    return *data;
  }
  std::shared_ptr<LevelData> data;
  std::map<std::string, int> census;
};

TEST_P(LevelCensus, HoldsWhatThePlanGivesIt) {
  const CensusRow& row = GetParam();
  const LevelData& L = build(row.level);
  SCOPED_TRACE("level " + std::to_string(row.level) + " " + L.name);
  std::vector<std::string> want = kBaseKit;
  want.insert(want.end(), row.components.begin(), row.components.end());
  std::string missing;
  for (const std::string& c : want)
    if (census[c] == 0) missing += " " + c;
  EXPECT_EQ(missing, "") << "components the plan places here and the scene lacks";

  float metres = 0;
  for (const RoadSpec& r : L.roads) metres += glm::length(r.to - r.from);
  EXPECT_GE(metres, row.roadMin) << "road metres";
  EXPECT_LE(metres, row.roadMax) << "road metres";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCensus, ::testing::ValuesIn(kPlan),
                         [](const ::testing::TestParamInfo<CensusRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelCensusPlan, HasARowForEveryLevel) {
  std::set<int> rows;
  for (const CensusRow& r : kPlan) rows.insert(r.level);
  for (int n = 1; n < SceneIndex::MainMenu; ++n) {
    if (n == SceneIndex::Tutorial || !std::filesystem::exists(levelFileOf(n))) continue;
    EXPECT_TRUE(rows.count(n)) << "level " << n << " has no census row";
  }
  EXPECT_EQ(rows.size(), 21u);
}

}  // namespace
