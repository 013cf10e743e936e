// The driver reads the vehicle once per Update for all its tasks; that reading must not outlive the Update, or a
// vehicle put somewhere else between frames (a recovery, a test) would be driven from where it was.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// The built-in driver, kept across loads, with the phrases its buttons are found by.
class VehicleLookup : public test::LevelFixture {
 protected:
  Autopilot& pilot = makePilot();

 private:
  Autopilot& makePilot() {
    Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    Object& pilotObject = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(pilotObject);
    Autopilot& p = pilotObject.addComponent<Autopilot>();
    p.afterLevel = Autopilot::AfterLevel::Stay;
    return p;
  }
};

TEST_F(VehicleLookup, TheVehicleReadInAnUpdateIsReadAfreshAfterIt) {
  auto& gc = loadLevel(3);
  for (int i = 0; i < 50 * 10 && gc.currentState != GameControllerScript::GameState::isGamePlay; ++i) engine.step(0.02);
  ASSERT_EQ(gc.currentState, GameControllerScript::GameState::isGamePlay);
  for (int i = 0; i < 25; ++i) engine.step(0.02);  // driving
  Object* truck = gc.playerRef.get();
  ASSERT_TRUE(truck);
  ASSERT_TRUE(pilot.vehicle());
  const Vec3 before = pilot.vehicle()->reference;

  // Moved between frames: the next question, outside an Update, sees it where it is.
  truck->transform().setPosition(truck->transform().position() + Vec3(3, 0, 0));
  EXPECT_NEAR(pilot.vehicle()->reference.x - before.x, 3, 0.01f);

  // And the next Update reads it afresh too: the driven distance counts the jump (it is under five metres).
  const float driven = pilot.metresDriven();
  engine.step(0.02);
  EXPECT_GT(pilot.metresDriven() - driven, 2.5f);
}

// The vehicle's parts are kept between lookups; each is found again when it is no longer what a lookup finds.
TEST_F(VehicleLookup, TheVehiclesPartsAreFoundAgainWhenTheyChange) {
  auto& gc = loadLevel(3);
  for (int i = 0; i < 50 * 10 && !pilot.vehicle(); ++i) engine.step(0.02);
  Object* truck = gc.playerRef.get();
  ASSERT_TRUE(truck && pilot.vehicle());
  Object* body = truck->findChild("Body");
  ASSERT_TRUE(body);
  const auto* car = truck->getComponent<vehicle::CarController>();
  auto centre = [&] { return car->centerOfMass->transform().position(); };
  body->transform().setLocalPosition(body->transform().localPosition() + Vec3(0, 0, 0.5f));  // off the centre
  ASSERT_GT(glm::length(body->transform().position() - centre()), 0.1f);
  EXPECT_EQ(pilot.vehicle()->reference, body->transform().position());

  body->setName("Hull");  // no child "Body" now: the centre of mass
  EXPECT_EQ(pilot.vehicle()->reference, centre());
  body->setName("Body");
  EXPECT_EQ(pilot.vehicle()->reference, body->transform().position());
  body->setParent(nullptr);  // not the vehicle's any more
  EXPECT_EQ(pilot.vehicle()->reference, centre());

  // Another vehicle to drive: its own parts.
  Object& other =
      engine.instantiate(gc.truckArray.front(), truck->transform().position() + Vec3(20, 0, 0), Quat(1, 0, 0, 0));
  gc.playerRef = &other;
  const auto v = pilot.vehicle();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->car, other.getComponent<vehicle::CarController>());
  EXPECT_EQ(v->transform, &other.transform());
  EXPECT_EQ(v->reference, other.findChild("Body")->transform().position());
}

}  // namespace
