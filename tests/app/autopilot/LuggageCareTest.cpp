// Luggage on the bus's roof rack with the driver at the wheel: bags placed on the rack ride along it through a
// bend and the stop at the end, the driver keeping to 20 km/h while any bag is on board.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "content/vehicles/LuggageRack.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageDetect.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

// North 120 m, a right-angle bend east, 80 m on, and a zone to stand in: braking and the bend both push the bags.
const char* kRackRun = R"({
  "name": "Rack Run", "level": 11, "fleet": "bus",
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 120], "width": 12}, {"from": [0, 120], "to": [90, 120], "width": 12}],
  "checkpoints": {"points": [{"position": [0, 2, 60], "size": [12, 4, 2]}, {"position": [0, 2, 114], "size": [12, 4, 2]},
                             {"position": [45, 2, 120], "size": [2, 4, 12]}]},
  "luggage": {"onRack": true, "placeAtStart": true, "itemSize": [0.8, 0.5, 0.6],
              "points": [[-0.5, 0.3, -2], [0.5, 0.3, -2], [-0.5, 0.3, 0], [0.5, 0.3, 0], [-0.5, 0.3, 2], [0.5, 0.3, 2]],
              "drop": [{"position": [-1.7, -1.2, 0], "size": [0.8, 1.6, 8]}, {"position": [1.7, -1.2, 0], "size": [0.8, 1.6, 8]},
                       {"position": [0, -1.2, 6], "size": [3.4, 1.6, 0.8]}, {"position": [0, -1.2, -6], "size": [3.4, 1.6, 0.8]}]},
  "destination": {"kind": "hold", "position": [75, 0, 120], "yaw": 90, "zoneSize": [5, 3, 14]}
})";

class LuggageOnTheRack : public test::LevelFixture {};

TEST_F(LuggageOnTheRack, BagsRideTheBendAndTheStopWhileTheDriverKeepsTo20) {
  Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  increaseGravity::applyForce = false;  // as the program starts: no bag has been put back yet
  Object& pilot = engine.createObject("Autopilot");
  engine.dontDestroyOnLoad(pilot);
  pilot.addComponent<Autopilot>().afterLevel = Autopilot::AfterLevel::Stay;
  auto& gc = loadLevel(11, kRackRun);

  float fastestLoaded = 0;
  size_t bagsSeen = 0;
  for (int i = 0; i < 50 * 120 && gc.currentState != State::isLevelClear; ++i) {
    engine.step(0.02);
    ASSERT_NE(gc.currentState, State::isGameOver) << "lost at frame " << i;
    const size_t bags = engine.findAllWithTag("Luggage").size();
    bagsSeen = std::max(bagsSeen, bags);
    if (bags > 0 && gc.carController) fastestLoaded = std::max(fastestLoaded, std::fabs(gc.carController->speedKmh()));
  }
  ASSERT_EQ(gc.currentState, State::isLevelClear) << [&] {
    std::string all;
    for (const std::string& l : engine.log().lines()) all += l + "\n";
    if (gc.playerRef) {
      const Vec3 p = gc.playerRef->transform().position();
      all += "at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z) + "\n";
    }
    return all;
  }();
  EXPECT_EQ(bagsSeen, 6u) << "every bag was placed";
  EXPECT_EQ(luggageDetect::luggageDropped, 0);
  EXPECT_TRUE(engine.findAllWithTag("LuggageDropped").empty());
  EXPECT_LT(fastestLoaded, 21.5f) << "the driver kept to 20 km/h with bags on board";
  EXPECT_GT(fastestLoaded, 15.0f) << "and did not crawl";

  // Each bag is still on the rack: within its rails, resting on the roof.
  Object* rack = gc.playerRef->findChild(kLuggageRackName);
  ASSERT_TRUE(rack);
  const RackSize size;
  for (Object* bag : engine.findAllWithTag("Luggage")) {
    const Vec3 at = rack->transform().inverseTransformPoint(bag->transform().position());
    EXPECT_LT(std::fabs(at.x), size.width / 2) << bag->name();
    EXPECT_LT(std::fabs(at.z), size.length / 2) << bag->name();
    EXPECT_GT(at.y, 0.0f) << bag->name();
    EXPECT_LT(at.y, 0.8f) << bag->name();
  }
}

}  // namespace
