#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "packages/vehicle/VehicleInput.h"

using namespace wh;
using namespace wh::vehicle;

TEST(KeyboardControls, HeldKeysTouchTheVisibleControlOfTheirKind) {
  Engine engine;
  Object& gas = engine.createObject("gas");
  gas.addComponent<VehicleInputControl>(ControlKind::Gas);
  Object& left = engine.createObject("left");
  left.addComponent<VehicleInputControl>(ControlKind::Left);
  engine.input().setKeyHeld(Key::Up, true);
  engine.input().setKeyHeld(Key::A, true);
  engine.input().setKeyHeld(Key::Down, true);  // no brake control on screen: nothing
  VehicleInput in = VehicleInputControl::read(engine);
  EXPECT_TRUE(in.gas);
  EXPECT_TRUE(in.left);
  EXPECT_FALSE(in.brake);
  gas.setActive(false);  // hidden controls (a paused level) cannot be pressed by keys either
  EXPECT_FALSE(VehicleInputControl::read(engine).gas);
}
