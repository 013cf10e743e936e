/*
 * Tests the trigger volumes and forces that act on a vehicle and its load. Water must end the
 * level once for the player's vehicle and ignore traffic. The luggage volumes work on tags: a drop
 * retags a piece and raises a static count, and a return undoes both and switches on a static side
 * force that other bodies then feel. Because this state is static, it carries over between tests,
 * so the fixture sets it before the volumes are created. The last test places luggage from
 * templates at spawn points.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageController.h"
#include "game/play/luggageDetect.h"
#include "game/play/luggageReturn.h"
#include "game/play/waterCollision.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TriggerScene.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

class Water : public test::LevelFixture {
 protected:
  // The box is centred on pos and reaches 10 m to each side and 1 m up and down, so a body further
  // off does not touch it.
  Object& water(const Vec3& pos, GameControllerScript& gc) {
    Object& w = engine.createObject("Water");
    w.transform().setPosition(pos);
    w.addComponent<BoxCollider>(Vec3(20, 2, 20)).setTrigger(true);
    w.addComponent<waterCollision>().gameManagerScript = &gc;
    return w;
  }
};

TEST_F(Water, ThePlayersVehicleEndsTheLevelOnceATrafficCarDoesNot) {
  auto& gc = loadLevel(3);
  startPlaying(gc);
  engine.runFor(1);
  water({0, 0, 400}, gc);
  Object& car = engine.createObject("Car");
  car.setTag("Traffic");
  // The car's front is at z = 382 and the water begins at 390, so the car first spends some steps
  // outside and its later move is a real entry.
  car.transform().setPosition({0, 1, 380});
  car.addComponent<BoxCollider>(Vec3(2, 1.5f, 4));
  // Kinematic, so gravity does not pull it away and it stays where the test puts it.
  car.addComponent<Rigidbody>().isKinematic = true;
  engine.runFor(0.2);
  car.transform().setPosition({0, 0.5f, 400});
  engine.runFor(0.5);
  EXPECT_FALSE(engine.log().contains("collision with water"));
  EXPECT_EQ(gc.currentState, State::isGamePlay);

  // The truck's bodies all reach the water in the same step: one loss, one dialog, one event.
  water(gc.playerRef->transform().position(), gc);
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_TRUE(engine.log().contains("collision with water"));
  EXPECT_EQ(gc.currentState, State::isGameOver);
  EXPECT_TRUE(gc.gameOverDialogue->activeSelf());
  // Several colliders of one vehicle can enter together, so the events are counted instead of
  // merely looked for.
  EXPECT_EQ(std::count(events().begin(), events().end(), "Level_Failed_3"), 1);
}

class Luggage : public test::TriggerScene {
 protected:
  void SetUp() override {
    increaseGravity::applyForce = false;
    // A value other than 0 is needed here: the first check could not tell a reset from a count
    // that was zero anyway.
    luggageDetect::luggageDropped = 5;  // left over from an earlier level
    volume("Drop", {0, 0, 0}).addComponent<luggageDetect>();
    volume("Return", {0, 0, 20}).addComponent<luggageReturn>();
    frames(1);
  }
};

TEST_F(Luggage, TwoDroppedOneReturnedLeavesOneDroppedWithTheSideForceOn) {
  EXPECT_EQ(luggageDetect::luggageDropped, 0) << "a drop volume starts the count afresh";
  Object& a = body("Luggage", {0, 0, -20});
  Object& b = body("Luggage", {5, 0, -20});
  Object& c = body("Luggage", {10, 0, -20});
  frames(1);
  moveTo(c, {0, 0, 20});  // still on the rack: a return volume leaves it alone
  EXPECT_EQ(c.tag(), "Luggage");
  EXPECT_FALSE(increaseGravity::applyForce);
  EXPECT_EQ(luggageDetect::luggageDropped, 0);

  moveTo(a, {0, 0, 0});
  moveTo(b, {0, 0, 0});
  EXPECT_EQ(luggageDetect::luggageDropped, 2);
  EXPECT_EQ(a.tag(), "LuggageDropped");
  // The running count is logged at each drop, hence one line for each of the two pieces.
  EXPECT_TRUE(engine.log().contains("1"));
  EXPECT_TRUE(engine.log().contains("2"));
  moveTo(a, {0, 0, 20});
  EXPECT_EQ(luggageDetect::luggageDropped, 1);
  EXPECT_TRUE(increaseGravity::applyForce);
  EXPECT_EQ(a.tag(), "Luggage");
  // The piece must leave the drop volume before it can enter again. It jumps past the return
  // volume at z = 20, so it keeps its dropped tag, and the second entry leaves the count at 1.
  moveTo(b, {0, 0, 40});
  moveTo(b, {0, 0, 0});  // already dropped: no second count
  EXPECT_EQ(luggageDetect::luggageDropped, 1);
}

TEST_F(Luggage, SideForceActsOncePerRenderedFrameTowardTheLeftOnlyAfterAReturn) {
  Object& bag = engine.createObject("Bag");
  bag.transform().setPosition({100, 0, 0});
  bag.transform().setEulerAngles({0, 90, 0});  // facing +X: its left is +Z
  bag.addComponent<BoxCollider>();
  auto& rb = bag.addComponent<Rigidbody>();
  // Without gravity the side force is the only thing that changes the velocity.
  rb.useGravity = false;
  bag.addComponent<increaseGravity>();
  frames(5);
  EXPECT_NEAR(glm::length(rb.velocity()), 0, 1e-5) << "no force before any return";

  increaseGravity::applyForce = true;
  frames(2);  // the first frame's push lands in the next frame's step
  const Vec3 v0 = rb.velocity();
  EXPECT_GT(v0.z, 0);
  EXPECT_NEAR(v0.x, 0, 1e-4);
  // 50 m/s² for one physics step per frame, whether a frame holds one step or three.
  for (double dt : {0.02, 0.06}) {
    const float before = rb.velocity().z;
    engine.step(dt);
    // One step's push is 50 * 0.02 = 1 m/s. A frame of 0.06 s holds three physics steps and must
    // still add 1, not 3.
    EXPECT_NEAR(rb.velocity().z - before, 50 * 0.02f, 1e-3) << dt;
  }
}

TEST(LuggageControllerTest, PlacesEachTemplateAtItsSpawnPointAndSkipsPointsWithout) {
  Engine engine;
  Object& gc = engine.createObject("GameController");
  gc.setTag("GameController");
  Object& points = engine.createObject("Points");
  for (int i = 0; i < 3; ++i) engine.createObject("P", &points).transform().setPosition({float(i) * 2, 3, 0});
  auto& lc = engine.createObject("Luggage").addComponent<luggageController>();
  lc.instPoints = &points;
  // Two templates for three points: templates and points are matched by index, so the bag belongs
  // at x = 2 and the point at x = 4 stays empty.
  for (const char* name : {"Suitcase", "Bag"})
    lc.luggage.push_back([name](Engine& e) -> Object& { return e.createObject(name); });
  engine.step(0.02);
  lc.instantiateLuggageObj();
  Object* suitcase = engine.find("Suitcase");
  Object* bagObj = engine.find("Bag");
  ASSERT_TRUE(suitcase && bagObj);
  EXPECT_EQ(suitcase->transform().position(), Vec3(0, 3, 0));
  EXPECT_EQ(bagObj->transform().position(), Vec3(2, 3, 0));
  EXPECT_TRUE(engine.log().contains("Error")) << "the third point has no template";
}

}  // namespace
