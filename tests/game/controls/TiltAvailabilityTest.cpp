// The control dialog's choices as a finger meets them: tilt only where the device has a tilt sensor, the
// steering wheel turned by a drag. Both steer the vehicle through the inputs a device gives.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/SteeringWheel.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

constexpr Vec2 kTiltChoice{400, 208};  // the middle of the tilt choice
constexpr Vec2 kLeftButton{55, 425};   // the middle of the left steering button, clear of the wheel

class ControlChoice : public test::LevelFixture {
 protected:
  GameControllerScript& openDialog() {
    auto& gc = loadLevel(2);
    engine.runFor(5.1);
    EXPECT_EQ(gc.currentState, State::isControlSelection);
    return gc;
  }
  // The name of the object a finger at `p` meets, or "nothing".
  std::string under(Vec2 p) { return elementName(hitAt(drawnElements(engine), p).top); }
  void startEngine() {
    ASSERT_TRUE(tapButton(engine, "Engine ON/OFF").tapped);
    engine.runFor(1.5);
  }
};

TEST_F(ControlChoice, TiltIsOfferedOnlyWithATiltSensorAndThenTheDeviceSteers) {
  auto& gc = openDialog();
  Object* reason = engine.find("TiltUnavailable");
  ASSERT_TRUE(reason);
  EXPECT_TRUE(reason->activeInHierarchy()) << "without a sensor the dialog says why tilt is greyed";
  tapAt(engine, kTiltChoice);
  engine.step(0.02);
  EXPECT_EQ(gc.currentState, State::isControlSelection) << "the greyed choice takes no tap";
  EXPECT_FALSE(PlayerPrefs::HasKey("ControlSelected"));

  engine.input().setAccelerometerPresent(true);
  engine.step(0.02);
  EXPECT_FALSE(reason->activeInHierarchy());
  tapAt(engine, kTiltChoice);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlSelected"), 1);
  EXPECT_EQ(gc.currentState, State::isWaitForStart);
  EXPECT_NE(under(kLeftButton), "left") << "tilt has no steering buttons";
  startEngine();
  for (float tilt : {0.4f, -0.25f, 0.0f}) {
    engine.input().setAcceleration(Input::readingFor(tilt));
    engine.runFor(0.1);
    EXPECT_NEAR(gc.carController->steerInput(), std::clamp(tilt * 1.5f, -1.0f, 1.0f), 0.01f) << tilt;
  }
}

TEST_F(ControlChoice, TheSteeringWheelIsTurnedByADragAndGoesBackWhenLetGo) {
  auto& gc = openDialog();
  constexpr Vec2 kWheelTop{162, 350};  // on the wheel, above the steering buttons
  EXPECT_EQ(under(kWheelTop), "nothing") << "the wheel is hidden while the buttons steer";
  ASSERT_TRUE(tapButton(engine, "ControlSteering").tapped);
  auto* wheel = engine.findObjectOfType<vehicle::SteeringWheel>();
  ASSERT_TRUE(wheel);
  const Hit onWheel = hitAt(drawnElements(engine), kWheelTop);
  ASSERT_TRUE(onWheel.top);
  EXPECT_EQ(onWheel.top->gameObject().getComponentInParent<HoldControl>(), wheel) << elementName(onWheel.top);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlSelected"), 2);
  EXPECT_NE(under(kLeftButton), "left") << "the wheel replaces the steering buttons";
  startEngine();

  // A finger on the rim at the top, drawn a quarter of the way round to the right.
  const Vec2 mid = wheel->middle();
  const float r = wheel->radius() * 0.8f;
  Pointer finger;
  finger.press(drawnElements(engine), mid + Vec2(0, -r));
  for (int deg = 10; deg <= 90; deg += 10) {
    const float a = glm::radians(static_cast<float>(deg));
    finger.move(mid + Vec2(std::sin(a), -std::cos(a)) * r);
    engine.step(0.02);
  }
  EXPECT_NEAR(wheel->turn(), 90, 0.5f);
  engine.runFor(0.1);
  EXPECT_NEAR(gc.carController->steerInput(), 90 / wheel->maxTurn, 0.01f);
  finger.release(drawnElements(engine), mid + Vec2(r, 0));
  engine.runFor(1.0);
  EXPECT_EQ(wheel->turn(), 0);
  EXPECT_NEAR(gc.carController->steerInput(), 0, 0.01f);
}

}  // namespace
