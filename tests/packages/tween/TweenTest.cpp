/*
 * Checks the tween moves, moveX on an object's world X and moveRectX on the x of a UI rect. Each
 * test starts a move, steps the engine a set number of frames, then looks at the position, the
 * completion callback and whether the move still runs. Between them they cover pauses,
 * replacement, cancelling, destroyed targets, chained moves and scene loads.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "packages/tween/Tween.h"

using namespace wh;

namespace {

struct TweenTest : ::testing::Test {
  Engine engine;
  // At 0.02 s a frame, 50 frames make one second; the halfway and arrival checks below rest on
  // this.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.02);
  }
};

TEST_F(TweenTest, SlidesWorldXLinearlyAndCallsBackOnceOnArrival) {
  // A camera under a rig that is itself offset: the target is a world position, Y and Z stay with the camera.
  Object& rig = engine.createObject("Rig");
  rig.transform().setPosition({100, 0, 0});
  Object& cam = engine.createObject("Camera", &rig);
  cam.transform().setLocalPosition({0, 5, -3});
  int arrived = 0;
  // The rig puts the camera at world x = 100, so the move covers 10 and stands at 105 after half
  // its second.
  auto h = tween::moveX(cam, 110, 1.0).setOnComplete([&] { ++arrived; });
  frames(25);
  EXPECT_NEAR(cam.transform().position().x, 105, 1e-3);
  EXPECT_TRUE(h.isRunning());
  EXPECT_TRUE(tween::isTweening(cam));
  // A move that wrote back the whole starting position would undo this change to Y and Z.
  cam.transform().setLocalPosition({cam.transform().localPosition().x, 7, -4});  // moved by someone else meanwhile
  frames(25);
  EXPECT_FLOAT_EQ(cam.transform().position().x, 110);
  EXPECT_FLOAT_EQ(cam.transform().position().y, 7);
  EXPECT_FLOAT_EQ(cam.transform().position().z, -4);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(h.isRunning());
  frames(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(cam.transform().position().x, 110);
}

TEST_F(TweenTest, ScaledMovesWaitOutAPauseUnscaledOnesDoNot) {
  Object& a = engine.createObject("Scaled");
  Object& b = engine.createObject("Unscaled");
  tween::moveX(a, 10, 1.0);
  tween::moveX(b, 10, 1.0).setIgnoreTimeScale();
  // Set after both moves have started, so the scale has to be applied as they run, not when they
  // are created.
  engine.time().timeScale = 0;
  frames(50);
  EXPECT_FLOAT_EQ(a.transform().position().x, 0);
  EXPECT_FLOAT_EQ(b.transform().position().x, 10);
  engine.time().timeScale = 1;
  frames(50);
  EXPECT_FLOAT_EQ(a.transform().position().x, 10);
}

TEST_F(TweenTest, ANewSlideReplacesTheRunningOneAndCancelStopsWhereItIs) {
  Object& cam = engine.createObject("Camera");
  std::vector<int> arrived;
  auto first = tween::moveX(cam, 100, 1.0).setOnComplete([&] { arrived.push_back(1); });
  frames(25);  // halfway: x = 50
  auto second = tween::moveX(cam, 0, 1.0).setOnComplete([&] { arrived.push_back(2); });
  EXPECT_FALSE(first.isRunning());
  frames(25);
  EXPECT_NEAR(cam.transform().position().x, 25, 1e-3);  // from 50 back toward 0, halfway
  // Neither the replaced move nor the cancelled one may call back, which is why arrived is still
  // empty at the end.
  second.cancel();
  frames(50);
  EXPECT_NEAR(cam.transform().position().x, 25, 1e-3);
  EXPECT_TRUE(arrived.empty());
}

TEST_F(TweenTest, GoneTargetsAreDroppedAndZeroDurationsArriveNextFrame) {
  Object& doomed = engine.createObject("Doomed");
  bool called = false;
  auto h = tween::moveX(doomed, 10, 1.0).setOnComplete([&] { called = true; });
  frames(5);
  engine.destroy(doomed);
  // More than the 45 frames the move had left, so a move that was not dropped would have called
  // back by now.
  frames(60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(h.isRunning());

  Object& quick = engine.createObject("Quick");
  int done = 0;
  tween::moveX(quick, -4, 0).setOnComplete([&] { ++done; });
  // A NaN duration is handled like zero: the target is reached on the next frame.
  tween::moveX(engine.createObject("Nan"), 3, std::numeric_limits<double>::quiet_NaN());
  // Even with no duration, the call itself moves nothing.
  EXPECT_FLOAT_EQ(quick.transform().position().x, 0);
  frames(1);
  EXPECT_FLOAT_EQ(quick.transform().position().x, -4);
  EXPECT_FLOAT_EQ(engine.find("Nan")->transform().position().x, 3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ARectSlidesAndACallbackMayStartTheNextSlide) {
  Object& list = engine.createObject("List");
  auto& content = list.addComponent<Image>();
  content.rect = {300, 100, 800, 120};
  tween::moveRectX(content, -150, 0.5).setOnComplete([&] { tween::moveRectX(content, 0, 0.5); });
  frames(25);
  EXPECT_FLOAT_EQ(content.rect.x, -150);
  // The first slide has ended, so this is the one its callback started on the same rect.
  EXPECT_TRUE(tween::isTweening(list));
  frames(25);
  EXPECT_FLOAT_EQ(content.rect.x, 0);
  EXPECT_FLOAT_EQ(content.rect.y, 100);
}

TEST_F(TweenTest, MovesGoOnAcrossSceneLoads) {
  engine.addScene(
      "A", [](Engine& e) { e.createObject("InA"); }, 0);
  engine.addScene(
      "B", [](Engine& e) { e.createObject("InB"); }, 1);
  engine.loadSceneNow(0);
  Object& kept = engine.createObject("Kept");
  engine.dontDestroyOnLoad(kept);
  int done = 0;
  tween::moveX(kept, 8, 1.0).setOnComplete([&] { ++done; });
  frames(10);
  engine.loadScene(1);
  // With the 10 frames before the load this makes exactly 50, so the scene change may not cost the
  // move any time.
  frames(40);
  EXPECT_FLOAT_EQ(kept.transform().position().x, 8);
  EXPECT_EQ(done, 1);
}

}  // namespace
