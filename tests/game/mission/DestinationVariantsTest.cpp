// The three simpler destination zones, with a real trigger volume and a kinematic "Player" body driven through it.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/FinalDestination1.h"
#include "game/mission/FinalDestinationCheck.h"
#include "game/mission/FinalDestinationhilliBus.h"
#include "packages/cutscene/Cutscene.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

class Variant : public test::LevelFixture {
 protected:
  GameControllerScript* gc = nullptr;
  ObjectRef zone;
  Object* sign = nullptr;
  Object* body = nullptr;
  const Vec3 at{40, 0, 40};  // clear of the small level's road, bay and vehicle

  template <class Z>
  Z& makeZone(bool reverse) {
    gc = &loadLevel(2);
    zone = &engine.createObject("Zone");  // a weak handle: the zone may remove itself
    zone->transform().setPosition(at);
    auto& vol = zone->addComponent<BoxCollider>(Vec3(4, 3, 8));
    vol.setTrigger(true);
    sign = &engine.createObject("Sign", zone.get());
    sign->setActive(false);
    auto& z = zone->addComponent<Z>();
    z.reverseParking = reverse;
    z.desiredTag = "Player";
    z.parkingSign = sign;
    z.gameManagerScript = gc;
    body = &engine.createObject("Car");
    body->setTag("Player");
    body->addComponent<BoxCollider>(Vec3(2, 1, 4));
    body->addComponent<Rigidbody>().isKinematic = true;
    away();
    engine.step(0.02);
    return z;
  }
  // Inside with the nose along the zone's forward (yaw 0) or backwards (yaw 180).
  void inside(float yaw) {
    body->transform().setRotation(eulerToQuat({0, yaw, 0}));
    body->transform().setPosition(at + Vec3(0, 1, 0));
  }
  void away() { body->transform().setPosition(at + Vec3(0, 1, -30)); }
};

TEST_F(Variant, FinalDestination1ShowsTheMessageNoseFirstAndClearsAfterFiveSeconds) {
  auto& z = makeZone<FinalDestination1>(true);
  Object& msg = engine.createObject("Message");
  msg.setActive(false);
  z.msg = &msg;
  inside(0);  // nose first into a reverse bay
  engine.runFor(0.1);
  EXPECT_TRUE(msg.activeSelf());
  EXPECT_FALSE(z.startTimer);
  EXPECT_EQ(engine.log().count("180"), 1u) << "the entry angle is logged";
  away();
  engine.runFor(0.1);
  EXPECT_FALSE(msg.activeSelf()) << "leaving hides the message";
  inside(180);
  engine.runFor(4.9);
  EXPECT_TRUE(z.startTimer);
  EXPECT_NE(gc->currentState, State::isLevelClear);
  engine.runFor(0.2);
  EXPECT_EQ(gc->currentState, State::isLevelClear);
  EXPECT_EQ(engine.log().count("Next Objective"), 1u);
  EXPECT_FALSE(zone) << "the zone removes itself";
}

TEST_F(Variant, AStayCutShortNeedsFiveFullSecondsAgain) {
  auto& z = makeZone<FinalDestinationCheck>(false);
  Object& child = engine.createObject("Marker", zone.get());
  ObjectRef childRef(&child);
  inside(0);
  engine.runFor(4.9);
  away();
  engine.runFor(0.1);
  EXPECT_EQ(z.timer, 0);
  inside(180);  // an ordinary bay takes either direction
  engine.runFor(4.9);
  EXPECT_TRUE(zone);
  engine.runFor(0.2);
  EXPECT_FALSE(zone) << "the checked stop is gone with its children";
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.log().count("Next Objective"), 1u);
  EXPECT_NE(gc->currentState, State::isLevelClear) << "an intermediate stop never ends the level";
}

TEST_F(Variant, TheBusStopPlacesTheVehicleAndPlaysItsCutsceneEachTime) {
  for (bool required : {false, true}) {
    auto& z = makeZone<FinalDestinationhilliBus>(false);
    auto& scene = engine.createObject("Cutscene").addComponent<cutscene::Cutscene>();
    Object& spot = engine.createObject("Final spot");
    spot.transform().setPosition({50, 0.5f, 60});
    spot.transform().setRotation(eulerToQuat({0, 90, 0}));
    z.cutscene = &scene;
    z.truckFinalPosition = &spot;
    z.isCutsceneRequired = required;
    engine.runFor(0.1);
    z.player = body;  // the level's own vehicle was found at start; the stop moves this body instead
    inside(0);
    engine.runFor(5.1);
    EXPECT_EQ(engine.log().count("Next Objective"), 1u) << required;
    EXPECT_EQ(engine.log().count("jklmno"), required ? 1u : 0u);
    EXPECT_EQ(scene.playCount(), required ? 1 : 0);
    if (required) {
      EXPECT_NEAR(glm::distance(body->transform().position(), spot.transform().position()), 0, 1e-3);
      // Back out and in again: it completes again.
      away();
      engine.runFor(0.1);
      inside(0);
      engine.runFor(5.1);
      EXPECT_EQ(scene.playCount(), 2);
    }
    EXPECT_TRUE(zone) << "the stop stays";
    EXPECT_NE(gc->currentState, State::isLevelClear);
    engine.log().clear();
  }
}

}  // namespace
