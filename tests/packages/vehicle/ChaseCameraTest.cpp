/*
 * Sets a ChaseCamera on a vehicle and checks its pose after engine steps. The fixture makes a
 * kinematic vehicle with a camera configuration and two child view points; a test sets the target,
 * moves the vehicle by hand and steps the engine, because the camera follows during the step. In
 * third person the expected place is the vehicle's position, raised by the height and moved back
 * by the distance along its forward axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CameraConfiguration.h"
#include "packages/vehicle/ChaseCamera.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

struct ChaseCameraTest : ::testing::Test {
  Engine engine;
  PhysicsWorld world{engine};
  // Initialised through a member function that uses engine, so it has to stay below it.
  Object& vehicle = makeVehicle("Truck");
  ChaseCamera& camera = engine.createObject("Camera").addComponent<ChaseCamera>();

  Object& makeVehicle(const std::string& name) {
    Object& v = engine.createObject(name);
    // Kinematic, so the vehicle stays where a test puts it; the body is still required, as the
    // camera does not follow a target without one.
    v.addComponent<Rigidbody>().isKinematic = true;
    auto& config = v.addComponent<CameraConfiguration>();
    config.distance = 8;
    config.height = 3;
    Object& driver = engine.createObject("DriverView", &v);
    driver.transform().setLocalPosition({-0.5f, 2, 1});
    Object& bonnet = engine.createObject("BonnetView", &v);
    bonnet.transform().setLocalPosition({0, 1.5f, 3});
    bonnet.transform().setLocalEulerAngles({10, 0, 0});
    config.driverView = &driver;
    config.bonnetView = &bonnet;
    return v;
  }
  Vec3 cam() const { return camera.transform().position(); }
};

TEST_F(ChaseCameraTest, ThirdPersonRidesBehindAndFollowsTurnsSmoothly) {
  vehicle.getComponent<CameraConfiguration>()->applyTo(camera);
  EXPECT_EQ(camera.distance, 8);
  camera.setTarget(&vehicle);
  vehicle.transform().setPosition({10, 0, 5});
  engine.step(0.02);
  // The vehicle stands at (10, 0, 5) facing +z, so 8 back and 3 up give (10, 3, -3). The first
  // step after setting the target goes there at once, without smoothing.
  EXPECT_NEAR(glm::length(cam() - Vec3(10, 3, -3)), 0, 1e-4f);
  const Vec3 look = camera.transform().forward();
  EXPECT_GT(look.z, 0.9f);  // looking at the vehicle
  vehicle.transform().setEulerAngles({0, 90, 0});
  engine.step(0.02);
  EXPECT_LT(glm::length(cam() - Vec3(10, 3, -3)), 1.0f);  // not swung round at once...
  engine.runFor(3.0);
  // Now facing +x, 8 back means x = 10 - 8 = 2, with z at the vehicle's 5.
  EXPECT_NEAR(glm::length(cam() - Vec3(2, 3, 5)), 0, 0.05f);  // ...but behind it after a while
}

TEST_F(ChaseCameraTest, CameraButtonCyclesBonnetDriverAndThirdPerson) {
  vehicle.getComponent<CameraConfiguration>()->applyViewPointsTo(camera);
  EXPECT_EQ(camera.distance, 10);  // only the points were taken
  camera.setTarget(&vehicle);
  vehicle.transform().setPosition({0, 0, 20});
  const Object* bonnet = vehicle.findChild("BonnetView");
  const Object* driver = vehicle.findChild("DriverView");
  camera.cycleView();
  engine.step(0.02);
  EXPECT_EQ(camera.view(), ChaseCamera::View::Bonnet);
  EXPECT_NEAR(glm::length(cam() - bonnet->transform().position()), 0, 1e-5f);
  EXPECT_NEAR(std::fabs(glm::dot(camera.transform().rotation(), bonnet->transform().rotation())), 1, 1e-6f);
  camera.cycleView();
  engine.step(0.02);
  EXPECT_EQ(camera.pressCount(), 2);
  EXPECT_NEAR(glm::length(cam() - driver->transform().position()), 0, 1e-5f);
  camera.cycleView();
  engine.step(0.02);
  // The third press wraps the count to 0, which is the third-person view again.
  EXPECT_EQ(camera.pressCount(), 0);
  EXPECT_EQ(camera.view(), ChaseCamera::View::ThirdPerson);
  // Following the vehicle took its configured distance and height.
  const auto* config = vehicle.getComponent<CameraConfiguration>();
  EXPECT_EQ(camera.distance, config->distance);
  // With a distance of 8 and a height of 3 this is (0, 3, 12).
  EXPECT_NEAR(glm::length(cam() - Vec3(0, config->height, 20 - config->distance)), 0, 1e-4f);
}

TEST_F(ChaseCameraTest, StaysPutWithoutABodyOrWhenDisabled) {
  Object& post = engine.createObject("Post");
  post.transform().setPosition({50, 0, 0});
  camera.setTarget(&post);
  engine.step(0.02);
  EXPECT_EQ(cam(), Vec3(0, 0, 0));
  camera.setTarget(&vehicle);
  // This target has a body, so only the disabled state keeps the camera at the origin.
  camera.setEnabled(false);
  engine.step(0.02);
  EXPECT_EQ(cam(), Vec3(0, 0, 0));
}

TEST_F(ChaseCameraTest, ReacquireKeepsALiveTargetAndOtherwiseFindsThePlayer) {
  Object& animal = makeVehicle("Horse");
  vehicle.setTag("Player");
  camera.setTarget(&animal);
  // Unlike the configured 8 and 3, so the final position, z = 30 - 2 = 28 at height 2, shows that
  // reacquiring does not bring the configuration back in.
  camera.distance = camera.height = 2;
  camera.reacquireTarget();
  EXPECT_EQ(camera.target.get(), &animal);  // the animal switch keeps its new target
  engine.destroy(animal);
  engine.step(0.02);
  camera.reacquireTarget();
  EXPECT_EQ(camera.target.get(), &vehicle);
  vehicle.transform().setPosition({0, 0, 30});
  engine.step(0.02);
  EXPECT_NEAR(glm::length(cam() - Vec3(0, 2, 28)), 0, 1e-4f);  // placed at once, distance and height kept
}

}  // namespace
