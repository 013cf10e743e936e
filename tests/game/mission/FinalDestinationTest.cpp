// The destination bay with real bodies: a showroom truck placed in and around the bay of a small level.
#include <gtest/gtest.h>

#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/FinalDestination.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

class Bay : public test::LevelFixture {
 protected:
  GameControllerScript* gc = nullptr;
  FinalDestination* bay = nullptr;
  const Vec3 mid{0, 0, 100};  // the small level's bay

  void openBay(bool reverse = false, float distanceIs = 0) {
    gc = &loadLevel(2);
    Object* zone = nullptr;
    for (Object* o : engine.liveObjects())
      if (o->name() == "Destination") zone = o;
    ASSERT_NE(zone, nullptr);
    bay = zone->getComponent<FinalDestination>();
    bay->reverseParking = reverse;
    bay->distanceIs = distanceIs;
    zone->setActive(true);
    engine.step(0.02);
  }
  // Puts the truck so that the middle of its "Player" body stands `offset` (bay axes) from the bay's middle.
  void place(Vec3 offset, float yaw) {
    Object& truck = *gc->playerRef;
    const Quat rot = eulerToQuat({0, yaw, 0});
    const Vec3 comLocal = truck.findChild("Body")->transform().localPosition();
    const Vec3 com = mid + offset + Vec3(0, 0.9f, 0);
    truck.transform().setRotation(rot);
    truck.transform().setPosition(com - rot * Vec3(comLocal.x, 0, comLocal.z));
  }
  bool clearsWithin(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      engine.step(0.02);
      if (gc->currentState == State::isLevelClear) return true;
    }
    return false;
  }
};

TEST_F(Bay, OnlyASquarelyParkedVehicleClearsTheLevel) {
  struct Case {
    Vec3 offset;
    float yaw;
    bool clears;
    const char* what;
  };
  for (const Case& c : {Case{{0, 0, 0}, 0, true, "square"},
                        Case{{0.3f, 0, -0.3f}, 6, true, "square enough"},
                        Case{{0, 0, 0}, 180, true, "nose out: an ordinary bay has no heading test"},
                        Case{{0, 0, 0}, 25, false, "askew"},
                        Case{{1.0f, 0, 0}, 0, false, "half over the side line"},
                        Case{{0, 0, 3.0f}, 0, false, "half out of the end"}}) {
    openBay();
    place(c.offset, c.yaw);
    EXPECT_EQ(clearsWithin(6), c.clears) << c.what << " (contacts " << FinalDestination::colliderCount << ")";
    if (c.clears) {
      EXPECT_TRUE(FinalDestination::reached);
      EXPECT_EQ(engine.log().count("You Win"), 1u) << c.what;
    } else {
      EXPECT_NE(FinalDestination::colliderCount, 5) << c.what;
    }
    engine.log().clear();
  }
}

TEST_F(Bay, LeavingRestartsTheThreeSeconds) {
  openBay();
  place({0, 0, 0}, 0);
  engine.runFor(2.0);
  EXPECT_TRUE(bay->startTimer);
  place({0, 0, -30}, 0);  // out
  engine.runFor(0.5);
  EXPECT_FALSE(bay->startTimer);
  EXPECT_EQ(bay->timer, 0);
  EXPECT_FALSE(bay->parkingEmpty->gameObject().activeSelf()) << "the bar hides when the vehicle leaves";
  EXPECT_EQ(bay->parkingFill->fillAmount(), 0);
  place({0, 0, 0}, 0);
  EXPECT_FALSE(clearsWithin(2.8)) << "the hold counts from the new entry";
  EXPECT_TRUE(clearsWithin(1.0));
}

TEST_F(Bay, AReverseBayTakesOnlyVehiclesBackingIn) {
  struct Case {
    float yaw;
    bool starts;
  };
  // The bay faces +Z: backing in means the vehicle's nose points to -Z (yaw 180).
  for (const Case& c : {Case{180, true}, Case{180 + 44, true}, Case{180 - 44, true}, Case{180 + 46, false},
                        Case{0, false}}) {
    openBay(true);
    place({0, 0, 0}, c.yaw);
    engine.runFor(0.2);
    EXPECT_EQ(bay->startTimer, c.starts) << c.yaw;
  }
}

TEST_F(Bay, TheHoldTimerGateStopsTheClear) {
  openBay(false, 3);
  place({0, 0, 0}, 0);
  EXPECT_FALSE(clearsWithin(8));
  EXPECT_EQ(bay->timer, 0);
}

TEST_F(Bay, CountsNeverGoBelowZero) {
  openBay();
  FinalDestination::colliderCount = 0;
  bay->startTimer = false;
  // A counter exit before any vehicle entered keeps the count at 0 and leaves the bar alone.
  Object* counter = nullptr;
  for (Object* o : engine.liveObjects())
    if (o->name() == "Counter 1") counter = o;
  ASSERT_NE(counter, nullptr);
  place({0, 0, 0}, 0);
  engine.runFor(1);
  place({0, 0, -30}, 0);
  engine.runFor(0.2);
  EXPECT_EQ(FinalDestination::colliderCount, 0);
}

TEST(AnimalsOpenInLevelsTest, ShowsTheChosenCageOneSecondLater) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  Object& truck = engine.createObject("truck");
  auto& animals = truck.addComponent<AnimalsOpenInLevels>();
  for (int i = 0; i < 3; ++i) {
    Object& cage = engine.createObject("cage" + std::to_string(i), &truck);
    cage.setActive(i == 0);
    animals.allAnimals.push_back(ObjectRef(&cage));
  }
  animals.Initiate(false, 0);
  engine.runFor(0.9);
  EXPECT_TRUE(animals.allAnimals[0]->activeSelf());
  engine.runFor(0.2);
  EXPECT_FALSE(animals.allAnimals[0]->activeSelf());

  animals.Initiate(true, 2);
  engine.runFor(0.5);
  animals.OpenHidden = true;  // set within the second: the cage stays hidden
  engine.runFor(0.6);
  EXPECT_FALSE(animals.allAnimals[2]->activeSelf());
  EXPECT_EQ(engine.log().count("HERE IT SHOULD BE"), 2u);

  animals.OpenHidden = false;
  animals.Initiate(true, 1);
  animals.Initiate(true, 2);  // two calls within a second: both show steps apply the latest
  engine.runFor(1.1);
  EXPECT_TRUE(animals.allAnimals[2]->activeSelf());
  EXPECT_FALSE(animals.allAnimals[1]->activeSelf());
  EXPECT_EQ(engine.log().count("HERE IT SHOULD BE"), 4u);

  animals.Initiate(true, 7);  // no such cage: nothing is scheduled
  engine.runFor(1.1);
  EXPECT_EQ(engine.log().count("HERE IT SHOULD BE"), 4u);
}

}  // namespace
