#include "game/vehicle/CameraShake.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

struct CameraShakeTest : ::testing::Test {
  Engine engine;
  // Members are built in the order declared: the engine makes the camera and the camera takes the
  // shake, so these three must keep their order.
  Object& cam = engine.createObject("Camera");
  CameraShake& shake = cam.addComponent<CameraShake>();
  const Vec3 home{3, 4, -5};
  const Quat facing = eulerToQuat({10, 45, 0});

  CameraShakeTest() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    cam.transform().setPosition(home);
    cam.transform().setRotation(facing);
    // Set to true so the first test can see Start clear it. The step also gets Start over with
    // before a test calls DoShake.
    shake.Shaking = true;
    engine.step(0.02);  // Start clears it
  }
};

TEST_F(CameraShakeTest, CostsOneHundredPointsWhenTheScoreAllows) {
  EXPECT_FALSE(shake.Shaking);
  // The price is charged from exactly 100 points up: 100 falls to 0, while 80 stays 80 and the
  // camera shakes all the same.
  for (auto [score, left] : {std::pair{250, 150}, std::pair{80, 80}, std::pair{100, 0}}) {
    engine.store().setInt("Score", score);
    EXPECT_TRUE(shake.callMethod("DoShake"));
    EXPECT_EQ(engine.store().getInt("Score"), left) << score;
    EXPECT_TRUE(shake.Shaking);
    EXPECT_FLOAT_EQ(shake.ShakeIntensity, 0.5f);
    EXPECT_FLOAT_EQ(shake.ShakeDecay, 0.02f);
  }
}

TEST_F(CameraShakeTest, ShakesTwentyFiveFramesAroundTheStartPoseWithFallingAmplitude) {
  shake.DoShake();
  EXPECT_EQ(shake.OriginalPos, home);
  int shaken = 0;
  float amplitude = 0.5f;
  Vec3 last{};
  Quat lastRot{};
  while (shake.ShakeIntensity > 0 && shaken < 100) {
    // Read before the step, which lowers the intensity, so the bound below is the one this frame
    // began with.
    amplitude = shake.ShakeIntensity;
    engine.step(0.02);
    ++shaken;
    last = cam.transform().position();
    lastRot = cam.transform().rotation();
    EXPECT_LE(glm::length(last - home), amplitude + 1e-5f) << shaken;
    EXPECT_TRUE(shake.Shaking);
  }
  // 0.5 falling by 0.02 a frame lasts 25 frames, and the last one begins at 0.5 - 24 * 0.02 =
  // 0.02.
  EXPECT_EQ(shaken, 25);
  EXPECT_NEAR(amplitude, 0.02f, 1e-5f);
  // Shaking is still true after the last shaken frame; it takes one more step to clear it.
  engine.step(0.02);
  EXPECT_FALSE(shake.Shaking);
  EXPECT_EQ(cam.transform().position(), last);  // keeps the last shaken pose
  EXPECT_EQ(cam.transform().rotation(), lastRot);
}

TEST_F(CameraShakeTest, RotationJittersAroundTheStartRotation) {
  shake.DoShake();
  engine.step(0.02);
  const Quat q = cam.transform().rotation();
  // The angle between two rotations is 2 * acos of their dot product. fabs is there because q and
  // -q are the same rotation, and min keeps rounding above 1 from making acos return NaN.
  const float moved = glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(q, facing)))));
  EXPECT_GT(moved, 0.0f);
  EXPECT_LT(moved, 40.0f);  // each component within 0.1 of the start rotation's
  EXPECT_NEAR(std::fabs(glm::dot(shake.OriginalRot, facing)), 1.0f, 1e-6f);
}

// Switched off, the camera never moves, yet the shake still costs its points and takes the same random draws,
// so everything after it in the run is what it would have been.
TEST_F(CameraShakeTest, SwitchedOffTheCameraStaysStillAndTheRunIsUnchanged) {
  auto shakeOnce = [&](bool off) {
    engine.store().setInt(prefs::AccessNoShake.name, off ? 1 : 0);
    engine.store().setInt("Score", 250);
    engine.seed(9);
    cam.transform().setPosition(home);
    cam.transform().setRotation(facing);
    shake.DoShake();
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
      engine.step(0.02);
      moved = moved || cam.transform().position() != home;
    }
    return std::tuple{moved, engine.store().getInt("Score"), engine.random()()};
  };
  const auto [movedOn, scoreOn, nextOn] = shakeOnce(false);
  const auto [movedOff, scoreOff, nextOff] = shakeOnce(true);
  EXPECT_TRUE(movedOn);
  EXPECT_FALSE(movedOff);
  EXPECT_EQ(cam.transform().rotation(), facing);
  EXPECT_EQ(scoreOff, 150);
  EXPECT_EQ(scoreOn, scoreOff);
  EXPECT_EQ(nextOn, nextOff) << "the random source is where it would be with the shake on";
}

}  // namespace

namespace {

// The weather's shake: no cost, weaker, shorter; one asked for during another keeps the stronger and the first
// one's rest pose, so the camera comes back where it was.
TEST_F(CameraShakeTest, AShakeAloneCostsNothingAndOverlappingShakesComeBackToRest) {
  engine.store().setInt("Score", 250);
  shake.Shake(0.1f);
  EXPECT_EQ(engine.store().getInt("Score"), 250);
  EXPECT_FLOAT_EQ(shake.ShakeIntensity, 0.1f);
  int frames = 0;
  while (shake.Shaking && frames < 100) engine.step(0.02), ++frames;
  EXPECT_EQ(frames, 6) << "five shaken frames, then the one that ends it";

  cam.transform().setPosition(home);
  shake.DoShake();
  engine.step(0.02);
  engine.step(0.02);
  shake.Shake(0.1f);  // a close strike during a rockslide
  EXPECT_FLOAT_EQ(shake.ShakeIntensity, 0.46f) << "the stronger goes on";
  EXPECT_EQ(shake.OriginalPos, home);
  engine.step(0.02);
  shake.Shake(0.5f);
  EXPECT_FLOAT_EQ(shake.ShakeIntensity, 0.5f);
  EXPECT_EQ(shake.OriginalPos, home) << "not the shaken pose of the frame before";
  EXPECT_EQ(engine.store().getInt("Score"), 150);
}

// On a camera that moves (a view riding on the chase camera), the shake stays about where the camera is now.
TEST(CameraShakeOnAMovingCamera, ShakesAboutTheMovingCameraNotWhereItStarted) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  Object& chase = engine.createObject("Chase");
  Object& view = engine.createObject("View", &chase);
  auto& shake = view.addComponent<CameraShake>();
  engine.step(0.02);
  shake.DoShake();
  for (int i = 0; i < 30; ++i) {
    chase.transform().setPosition({0, 2, 0.4f * static_cast<float>(i)});  // 20 m/s at 50 frames a second
    chase.transform().setEulerAngles({0, 3.0f * static_cast<float>(i), 0});
    engine.step(0.02);
    EXPECT_LE(glm::distance(view.transform().position(), chase.transform().position()), 0.5f + 1e-5f) << i;
  }
  EXPECT_FALSE(shake.Shaking);
}

}  // namespace
