/*
 * Checks the script that keeps a flat footprint under a vehicle or its trailer. `followObject`
 * names the object to follow and sets the footprint's scale at once from the stored
 * "SelectedVehicle" and the trailer flag; position and rotation follow only when the engine steps.
 * The tests therefore store the vehicle before the call, and step a frame before they look at the
 * pose.
 */
#include "game/vehicle/FollowScript.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// Angle in degrees between two unit quaternions: a dot product of 0.7071 gives 2 * 45 = 90. `fabs`
// is there because q and -q are the same rotation, and `min` because rounding can push the dot
// product just past 1, where `acos` gives NaN.
float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// Members are built in the order declared, so `engine` has to stay first: the footprint and its
// script are made from it.
struct FollowScriptTest : ::testing::Test {
  Engine engine;
  Object& footprint = engine.createObject("Footprint");
  FollowScript& fs = footprint.addComponent<FollowScript>();
  FollowScriptTest() { engine.setStore(std::make_unique<test::MemoryStore>()); }
};

TEST_F(FollowScriptTest, FootprintOfEachVehicleAndTrailer) {
  const Vec3 truck(15.0f, 0.000001f, 5.1916f);
  struct Case {
    bool trailer;
    int vehicle;
    Vec3 scale;
  };
  for (const Case& c :
       {Case{false, 0, truck}, Case{false, 1, truck}, Case{false, 2, truck}, Case{true, 0, {10.0f, 0.000001f, 4.4f}},
        Case{true, 1, {15.0f, 0.000001f, 4.0f}}, Case{true, 2, {10.0f, 0.0000001f, 4.0f}}}) {
    // Reset for each case, since the first three expect the same scale and could otherwise pass on
    // what the case before left behind.
    footprint.transform().setLocalScale({1, 1, 1});
    engine.store().setInt("SelectedVehicle", c.vehicle);
    // The footprint follows itself here, which does no harm as no frame is stepped and only the
    // scale is checked.
    fs.followObject(&footprint, c.trailer);
    EXPECT_EQ(footprint.transform().localScale(), c.scale) << c.trailer << " " << c.vehicle;
  }
  EXPECT_FALSE(engine.log().contains("Error"));
}

TEST_F(FollowScriptTest, UnknownVehicleLogsErrorKeepsTheScaleButStillFollows) {
  Object& trailer = engine.createObject("Trailer");
  footprint.transform().setLocalScale({2, 2, 2});
  // The nearest values outside the known vehicles 0 to 2, one on either side.
  for (int vehicle : {3, -1}) {
    engine.store().setInt("SelectedVehicle", vehicle);
    fs.followObject(&trailer, true);
    EXPECT_EQ(footprint.transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(fs.followTransform.get(), &trailer);
  }
  // One error for each of the two calls.
  EXPECT_EQ(engine.log().count("Error"), 2u);
}

TEST_F(FollowScriptTest, CopiesPositionAndLiesFlatAlongTheVehicle) {
  Object& truck = engine.createObject("Truck");
  truck.transform().setPosition({12.5f, 3, -7});
  truck.transform().setEulerAngles({8, 250, 4});  // climbing and leaning: the footprint stays flat
  engine.step(0.02);
  EXPECT_EQ(footprint.transform().position(), Vec3(0, 0, 0));  // nothing to follow yet
  fs.followObject(&truck, false);
  engine.step(0.02);
  EXPECT_EQ(footprint.transform().position(), truck.transform().position());
  const float yaw = truck.transform().eulerAngles().y;
  // The footprint lies a quarter turn from the vehicle's heading, so a yaw of 250 gives 340, with
  // the truck's pitch and roll dropped.
  EXPECT_LT(angleBetween(footprint.transform().rotation(), eulerToQuat({0, yaw + 90, 0})), 0.05f);
}

TEST_F(FollowScriptTest, AfterStandingStillItFollowsAgainAndTakesBackItsOwnPose) {
  Object& truck = engine.createObject("Truck");
  truck.transform().setPosition({4, 0, 9});
  fs.followObject(&truck, false);
  engine.runFor(0.1);
  EXPECT_EQ(footprint.transform().position(), truck.transform().position());

  truck.transform().setPosition({-3, 1, 2});  // moves after standing still
  truck.transform().setEulerAngles({0, 40, 0});
  engine.step(0.02);
  EXPECT_EQ(footprint.transform().position(), truck.transform().position());
  // Kept for an exact comparison once the footprint has been disturbed.
  const Quat lying = footprint.transform().rotation();
  EXPECT_LT(angleBetween(lying, eulerToQuat({0, 130, 0})), 0.05f);

  footprint.transform().setPosition({50, 50, 50});  // moved by something else while the truck stands
  footprint.transform().setEulerAngles({0, 0, 0});
  // The truck has not moved since the last frame, so a follower that wrote its pose only when the
  // target moves would leave the footprint at 50.
  engine.step(0.02);
  EXPECT_EQ(footprint.transform().position(), truck.transform().position());
  EXPECT_EQ(footprint.transform().rotation(), lying);

  Object& trailer = engine.createObject("Trailer");
  trailer.transform().setPosition({7, 0, 7});
  fs.followObject(&trailer, true);  // another object to follow
  engine.step(0.02);
  // Nothing remembered from the truck may hold the footprint back at the old place.
  EXPECT_EQ(footprint.transform().position(), trailer.transform().position());
}

}  // namespace
