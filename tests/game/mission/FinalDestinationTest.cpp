// The destination bay with real bodies: a showroom truck placed in and around the bay of a small level.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/FinalDestination.h"
#include "game/vehicle/LightController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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

TEST_F(Bay, ContactsMadeWhileIdleDoNotDriveTheCountBelowZero) {
  openBay();
  // A loose "Player" body (no car controller, so the zone stays idle) stands in the middle counter: its contact is
  // forgotten by the idle step.
  Object& stale = engine.createObject("Stale body");
  stale.setTag("Player");
  stale.addComponent<BoxCollider>(Vec3(0.2f, 0.2f, 0.2f));
  stale.addComponent<Rigidbody>().isKinematic = true;
  stale.transform().setPosition(mid + Vec3(0, 1, 0));
  engine.runFor(0.2);
  ASSERT_FALSE(bay->startTimer);
  EXPECT_EQ(FinalDestination::colliderCount, 0);
  // The truck noses into the zone short of the counters: timing starts with no contacts yet.
  place({0, 0, -6.5f}, 0);
  engine.runFor(0.2);
  ASSERT_TRUE(bay->startTimer);
  ASSERT_EQ(FinalDestination::colliderCount, 0);
  // The stale body leaves its counter (staying in the zone): the count stays at 0 instead of going to -1.
  stale.transform().setPosition(mid + Vec3(1.9f, 1, 5.5f));
  engine.runFor(0.2);
  EXPECT_EQ(FinalDestination::colliderCount, 0);
  // So when the truck settles squarely, the count reads 5 and the level clears.
  place({0, 0, 0}, 0);
  EXPECT_TRUE(clearsWithin(4)) << "contacts " << FinalDestination::colliderCount;
  EXPECT_EQ(FinalDestination::colliderCount, 5);
}

TEST_F(Bay, EntryPlaysTheParkSoundAndTheSignFollowsWithinASecond) {
  openBay();
  auto* lights = gc->playerRef->getComponent<LightController>();
  ASSERT_NE(lights, nullptr);
  EXPECT_FALSE(lights->parkSource) << "no chime before the bay";
  Object* marker = bay->upDownCubes.at(0).get();
  engine.runFor(5.5);  // the sign refresh starts 5 s after the zone's start
  EXPECT_FALSE(bay->parkingSign->activeSelf());
  EXPECT_TRUE(marker->activeSelf());
  place({0, 0, 0}, 0);
  engine.runFor(0.1);
  EXPECT_TRUE(lights->parkSource) << "entering the bay plays the park sound";
  engine.runFor(1.0);
  EXPECT_TRUE(bay->parkingSign->activeSelf()) << "the sign shows at the next refresh";
  EXPECT_FALSE(marker->activeSelf()) << "and the floating markers go";
  place({0, 0, -30}, 0);
  engine.runFor(1.05);
  EXPECT_FALSE(bay->parkingSign->activeSelf()) << "leaving hides the sign within a second";
  EXPECT_FALSE(marker->activeSelf()) << "the markers are never shown again";
}

TEST_F(Bay, TheBarFillsAsTheCentreOfMassNearsTheMiddle) {
  openBay();
  bay->fill_value = 0.8f;
  bay->minimumDistance = 0.5f;
  place({0, 0, 2.0f}, 0);  // enters 2 m past the middle
  engine.step(0.02);
  ASSERT_TRUE(bay->startTimer);
  auto* car = gc->playerRef->getComponent<vehicle::CarController>();
  const Vec3 midPoint = bay->MidPoint->transform().position();
  const auto expected = [&] {
    const float d = glm::distance(car->centerOfMass->transform().position(), midPoint);
    return std::clamp(0.8f * (bay->maxDistance - d + 0.5f) / bay->maxDistance, 0.0f, 1.0f);
  };
  EXPECT_GT(bay->maxDistance, 1.5f);
  bay->parkingBarFill();
  EXPECT_NEAR(bay->parkingFill->fillAmount(), expected(), 1e-4);
  const float atEntry = bay->parkingFill->fillAmount();
  place({0, 0, 0.3f}, 0);  // nearer the middle: the bar grows
  engine.step(0.02);
  bay->parkingBarFill();
  EXPECT_NEAR(bay->parkingFill->fillAmount(), expected(), 1e-4);
  EXPECT_GT(bay->parkingFill->fillAmount(), atEntry);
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
