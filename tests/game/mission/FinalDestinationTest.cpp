// The destination bay with real bodies: a showroom truck placed in and around the bay of a small level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/FinalDestination.h"
#include "game/vehicle/LightController.h"
#include "packages/localization/LocalizedText.h"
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
  for (const Case& c : {Case{{0, 0, 0}, 0, true, "square"}, Case{{0.3f, 0, -0.3f}, 6, true, "square enough"},
                        Case{{0, 0, 0}, 180, true, "nose out: an ordinary bay has no heading test"},
                        Case{{0, 0, 0}, 25, false, "askew"}, Case{{1.0f, 0, 0}, 0, false, "half over the side line"},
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

// While the vehicle is in the zone the guide says what keeps the bay from clearing, the red marks show which
// counters are out, and the bar is full only when the level clears.
TEST_F(Bay, TheGuideSaysWhatIsMissingAndTheBarFillsOnlyForTheClear) {
  struct Case {
    Vec3 offset;
    float yaw;
    const char* hint;
    int out;  // red marks
  };
  for (const Case& c : {Case{{0, 0, 3.0f}, 0, "parking.back", 2}, Case{{0, 0, -3.0f}, 0, "parking.forward", 2},
                        Case{{0, 0, 3.0f}, 180, "parking.forward", 2}, Case{{1.0f, 0, 0}, 0, "parking.left", 2},
                        Case{{-1.0f, 0, 0}, 0, "parking.right", 2}, Case{{0, 0, 0}, 25, "parking.straighten", -1}}) {
    SCOPED_TRACE(c.hint);
    openBay();
    place(c.offset, c.yaw);
    engine.runFor(4);
    ASSERT_TRUE(bay->startTimer);
    ASSERT_NE(gc->currentState, State::isLevelClear);
    const Object* hint = engine.find("ParkingHint");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    EXPECT_EQ(hint->getComponent<LocalizedText>()->term, c.hint) << "contacts " << FinalDestination::colliderCount;
    int red = 0;
    for (const Ref<Image>& m : bay->cornerMarks) red += m->color.r > 0.5f && m->color.g < 0.5f;
    if (c.out >= 0) {
      EXPECT_EQ(red, c.out);
    }
    EXPECT_EQ(red, FinalDestination::kContacts - FinalDestination::colliderCount);
    EXPECT_LE(bay->parkingFill->fillAmount(), 0.8f + 1e-4f) << "a counter out keeps the bar short of full";
  }
  // Squarely in: "Hold still" while the hold runs, the bar grows with it, and it is full at the clear.
  openBay();
  engine.log().clear();
  place({0, 0, 0}, 0);
  engine.runFor(1.5);
  EXPECT_EQ(engine.find("ParkingHint")->getComponent<LocalizedText>()->term, "parking.hold");
  EXPECT_NEAR(bay->parkingFill->fillAmount(), 0.5f, 0.05f);
  EXPECT_TRUE(clearsWithin(2));
  EXPECT_FLOAT_EQ(bay->parkingFill->fillAmount(), 1.0f);
  EXPECT_LT(engine.log().lines().size(), 20u) << "no log line per frame while the vehicle stands in the bay";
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
  for (const Case& c :
       {Case{180, true}, Case{180 + 44, true}, Case{180 - 44, true}, Case{180 + 46, false}, Case{0, false}}) {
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

// The bar counts the covered counters (a fifth each) against the hold, scaled by the scene's fill value.
TEST_F(Bay, TheBarGrowsAsTheCountersAreCovered) {
  openBay();
  bay->fill_value = 0.8f;
  place({0, 0, 2.0f}, 0);  // 2 m past the middle: the rear counters are out
  engine.runFor(3.1);
  ASSERT_TRUE(bay->startTimer);
  const int covered = FinalDestination::colliderCount;
  ASSERT_LT(covered, 5);
  EXPECT_NEAR(bay->parkingFill->fillAmount(), 0.8f * static_cast<float>(covered) / 5, 1e-4);
  place({0, 0, 0}, 0);  // squarely in, the hold long over: the level clears with the bar at its scaled end
  EXPECT_TRUE(clearsWithin(0.5));
  EXPECT_NEAR(bay->parkingFill->fillAmount(), 0.8f, 1e-4);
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
