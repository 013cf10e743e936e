// A holding zone that must be entered backwards, with the real bus: driven into nose first it only shows its
// message and never completes; the driver drives through it facing out, backs in and completes it.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "game/mission/FinalDestination1.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

// North past one gate to a 12 m reverse zone at z = 60. `yaw` 0: a bus driving north enters it nose first;
// yaw 180: a bus driving north faces out of it, as after backing in.
std::string holdLevel(int yaw) {
  return R"({
  "name": "Hold", "level": 8, "fleet": "bus",
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 140], "width": 12}],
  "checkpoints": {"points": [{"position": [0, 2, 20], "size": [12, 4, 2]}]},
  "destination": {"kind": "hold", "reverseParking": true, "position": [0, 0, 60], "yaw": )" +
         std::to_string(yaw) + R"(, "zoneSize": [4.6, 3, 12]}
})";
}

class ReverseHold : public test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  }
  Object* message() {
    auto* zone = engine.findObjectOfType<FinalDestination1>(true);
    return zone ? zone->msg.get() : nullptr;
  }
  // The on-screen pedal of the given kind, as a finger holds it.
  void hold(vehicle::ControlKind kind, bool down) {
    for (auto* c : engine.findObjectsOfType<vehicle::VehicleInputControl>(true)) c->setPressed(c->kind == kind && down);
  }
};

TEST_F(ReverseHold, EnteredNoseFirstItShowsTheMessageAndNeverCompletes) {
  auto& gc = loadLevel(8, holdLevel(0));
  startPlaying(gc);
  auto* zone = engine.findObjectOfType<FinalDestination1>(true);
  ASSERT_TRUE(zone && message());
  // Drive north into the zone and stop in it.
  bool shown = false;
  for (int i = 0; i < 50 * 40; ++i) {
    const float z = gc.playerRef->transform().position().z;
    hold(z < 58 ? vehicle::ControlKind::Gas : vehicle::ControlKind::Brake,
         gc.carController->speedKmh() > 0.5f || z < 58);
    engine.step(0.02);
    shown = shown || message()->activeSelf();
    if (z >= 58 && std::fabs(gc.carController->speedKmh()) < 0.5f) break;
  }
  ASSERT_TRUE(shown) << "the message shows on a nose-first entry";
  hold(vehicle::ControlKind::Gas, false);
  for (int i = 0; i < 50 * 8; ++i) engine.step(0.02);
  EXPECT_TRUE(message()->activeSelf()) << "and stays while the bus is in the zone";
  EXPECT_FALSE(zone->startTimer);
  EXPECT_NE(gc.currentState, State::isLevelClear) << "eight seconds nose first do not complete it";
}

TEST_F(ReverseHold, TheDriverDrivesThroughFacingOutBacksInAndCompletesIt) {
  Object& pilot = engine.createObject("Autopilot");
  engine.dontDestroyOnLoad(pilot);
  pilot.addComponent<Autopilot>().afterLevel = Autopilot::AfterLevel::Stay;
  auto& gc = loadLevel(8, holdLevel(180));
  const ObjectRef msg = message();  // the zone goes when it completes; its message stays
  ASSERT_TRUE(msg);
  bool shown = false;
  for (int i = 0; i < 50 * 120 && gc.currentState != State::isLevelClear; ++i) {
    engine.step(0.02);
    ASSERT_NE(gc.currentState, State::isGameOver) << "lost at frame " << i;
    shown = shown || msg->activeSelf();
  }
  ASSERT_EQ(gc.currentState, State::isLevelClear);
  EXPECT_FALSE(shown) << "never entered nose first";
  const auto& log = engine.log();
  EXPECT_TRUE(log.contains("Autopilot: driving past the holding zone"));
  EXPECT_TRUE(log.contains("Autopilot: backing into the holding zone"));
  EXPECT_TRUE(log.contains("Next Objective"));
  // It is in the zone facing out of it (north), tail first: the hold completes 5 s after the tail came in, on
  // the way to the middle.
  const Transform& bus = gc.playerRef->transform();
  EXPECT_GT(bus.forward().z, 0.95f);
  EXPECT_NEAR(bus.position().x, 0, 1.0f);
  EXPECT_NEAR(bus.position().z, 60, 6.0f);
}

}  // namespace
