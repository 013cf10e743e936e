// A player who pushed the dashboard's gear lever to Low or Reverse before handing over: the built-in driver puts it
// back in Drive with a tap, as a player would, and drives on forward.
#include <gtest/gtest.h>

#include <vector>

#include "app/lib/Autopilot.h"
#include "engine/ui/Tap.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class DriverGearLever : public test::LevelFixture {};

TEST_F(DriverGearLever, TheDriverPutsItBackInDriveAndDrivesForward) {
  using vehicle::GearPosition;
  struct Case {
    const char* name;
    std::vector<Vec2> taps;  // on the lever {740, 170, 40, 140}: Reverse at the top, Drive in the middle, Low below
    GearPosition left;
  };
  // (The lever starts at its bottom step in Drive: Low takes a move up first.)
  const Case cases[] = {{"reverse", {{760, 175}}, GearPosition::Reverse},
                        {"low", {{760, 240}, {760, 305}}, GearPosition::Low}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameControllerScript& gc = loadLevel(1);
    for (int i = 0; i < 150; ++i) engine.step(0.02);  // past the loading screen
    for (Vec2 p : c.taps) {
      tapAt(engine, p);
      engine.step(0.02);
    }
    ASSERT_EQ(gc.carController->gearPosition(), c.left) << "the player's tap moved the lever";
    Object& holder = engine.createObject("Autopilot");
    Autopilot& pilot = holder.addComponent<Autopilot>();
    pilot.afterLevel = Autopilot::AfterLevel::Stay;
    const float startZ = gc.playerRef->transform().position().z;
    for (int i = 0; i < 1500 && gc.currentState != GameControllerScript::GameState::isLevelClear; ++i)
      engine.step(0.02);
    EXPECT_EQ(gc.carController->gearPosition(), GearPosition::Drive) << pilot.phase();
    EXPECT_GT(gc.playerRef->transform().position().z, startZ + 20) << "forward, up the road";
    engine.destroy(holder);
    engine.step(0.02);
  }
}

}  // namespace
