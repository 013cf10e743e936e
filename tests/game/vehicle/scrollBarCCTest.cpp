#include "game/vehicle/scrollBarCC.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/GearButton.h"

using namespace wh;
using vehicle::GearPosition;

namespace {

const Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// A player truck and the dashboard lever as the level wires it: three steps, the package's gear button, the
// colour lamp, and the lever's value changes recolouring it and (when the player moves it) changing gear.
struct GearLever : ::testing::Test {
  Engine engine;
  PhysicsWorld world{engine};
  Object& truck = engine.createObject("Truck");
  vehicle::CarController& car = (truck.addComponent<Rigidbody>(), truck.addComponent<vehicle::CarController>());
  Object& lever = engine.createObject("GearLever");
  Scrollbar& bar = lever.addComponent<Scrollbar>();
  vehicle::GearButton& button = lever.addComponent<vehicle::GearButton>();
  scrollBarCC& cc = lever.addComponent<scrollBarCC>();
  Image& lamp = engine.createObject("GearLamp", &lever).addComponent<Image>();

  GearLever() {
    truck.setTag("Player");
    bar.numberOfSteps = 3;
    cc.gearScrollBar = &bar;  // as the scene sets it; Start takes the same one
    cc.gearSlider = &lamp;
    cc.parentScript = &button;
    bar.onValueChanged.addListener([this](float) {
      cc.colorChange();
      if (!cc.engagingGear()) button.changeGear();
    });
  }
  void runUntil(double t) {
    while (engine.time().time < t - 1e-9) engine.step(0.02);
  }
};

TEST_F(GearLever, StartShowsThePositionAndOneSecondLaterEngagesPositionOneWithTheLeverAtZero) {
  bar.setValue(0.5f);
  car.setGearPosition(2);  // whatever the vehicle was in, the start-up engages position 1
  engine.step(0.02);
  EXPECT_EQ(cc.option, 1);
  EXPECT_EQ(lamp.color, kRed);
  runUntil(0.98);
  EXPECT_EQ(car.gearPosition(), GearPosition::Reverse);
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  runUntil(1.04);
  EXPECT_EQ(car.gearPosition(), GearPosition::Drive);
  EXPECT_EQ(button.gearPosition(), 1);
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  EXPECT_EQ(bar.numberOfSteps, 3);  // snapping is back for the player's moves
  EXPECT_EQ(cc.option, 0);
  EXPECT_EQ(lamp.color, kGreen);
  runUntil(3);
  EXPECT_EQ(car.gearPosition(), GearPosition::Drive);  // once, not repeating
}

TEST_F(GearLever, LeverAtZeroStillStartsInPositionOne) {
  car.setGearPosition(0);
  runUntil(1.04);
  EXPECT_EQ(car.gearPosition(), GearPosition::Drive);
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
}

TEST_F(GearLever, PlayersMovesAfterStartChangeGearAndColour) {
  runUntil(1.04);
  const std::tuple<float, GearPosition, Color> moves[] = {
      {1.0f, GearPosition::Reverse, kWhite}, {0.5f, GearPosition::Drive, kRed}, {0.0f, GearPosition::Low, kGreen}};
  for (auto [value, gear, colour] : moves) {
    bar.setValue(value);
    EXPECT_EQ(car.gearPosition(), gear) << value;
    EXPECT_EQ(lamp.color, colour) << value;
  }
}

TEST_F(GearLever, ValueBetweenStepsKeepsTheLastColour) {
  bar.numberOfSteps = 0;  // a lever that does not snap
  engine.step(0.02);
  bar.setValue(1.0f);
  EXPECT_EQ(cc.option, 2);
  bar.setValue(0.3f);
  EXPECT_EQ(cc.option, 2);
  EXPECT_EQ(lamp.color, kWhite);
}

TEST_F(GearLever, MissingGearButtonIsLoggedAndLeavesTheLeverAlone) {
  cc.parentScript.reset();
  bar.setValue(1.0f);
  runUntil(1.04);
  EXPECT_TRUE(engine.log().containsPart("scrollBarCC.invokeGearBox"));
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  EXPECT_EQ(bar.numberOfSteps, 3);
  EXPECT_FALSE(cc.engagingGear());
}

TEST_F(GearLever, ReinvokeGearBoxDoesNothing) {
  runUntil(1.04);
  bar.setValue(1.0f);
  cc.reinvokeGearBox();
  EXPECT_EQ(car.gearPosition(), GearPosition::Reverse);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

}  // namespace
