/*
 * Checks the gear lever in two steps: the mapping from scrollbar value to whole position, then the
 * full path from a moved scrollbar through changeGear to the gear of the player's car.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/GearButton.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

TEST(GearButton, PositionIsSmallestWholeNumberNotBelowTwiceTheValue) {
  // 0.5 doubles to exactly 1 and stays there, 0.51 doubles to 1.02 and goes up to 2; 1.7 doubles
  // to 3.4 but is held at 2, the highest position.
  const std::pair<float, int> table[] = {{0.0f, 0},  {0.1f, 1}, {0.3f, 1},  {0.5f, 1},
                                         {0.51f, 2}, {1.0f, 2}, {-0.2f, 0}, {1.7f, 2}};
  for (auto [value, position] : table) EXPECT_EQ(GearButton::positionFor(value), position) << value;
}

TEST(GearButton, ChangeGearSetsThePlayersCarFromTheLever) {
  Engine engine;
  PhysicsWorld world(engine);
  Object& truck = engine.createObject("Truck");
  truck.addComponent<Rigidbody>();
  auto& car = truck.addComponent<CarController>();
  Object& body = engine.createObject("Body", &truck);
  body.setTag("Player");  // the tagged object is the body; the controller sits on its parent
  Object& lever = engine.createObject("GearLever");
  auto& bar = lever.addComponent<Scrollbar>();
  auto& button = lever.addComponent<GearButton>();
  // Until the first changeGear the button reports -1, which no lever value in the table gives.
  EXPECT_EQ(button.gearPosition(), -1);
  for (auto [value, position] : {std::pair{0.1f, GearPosition::Drive}, std::pair{1.0f, GearPosition::Reverse},
                                 std::pair{0.0f, GearPosition::Low}}) {
    bar.setValue(value);
    EXPECT_TRUE(button.callMethod("changeGear"));
    EXPECT_EQ(car.gearPosition(), position) << value;
  }
  // The loop ends on 0.0, so the button must now hold 0.
  EXPECT_EQ(button.gearPosition(), 0);
}

}  // namespace
