// The reversing kit as a player sees it in a real window under a private X server: checked for what matters
// (the inset shows another picture than the main view, yellow guides lie on the ground while backing, the top
// view looks down on the bay), never pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Tap.h"
#include "frontend/Window.h"
#include "game/play/GameControllerScript.h"
#include "game/vehicle/ReversingKit.h"
#include "tests/support/LevelInAWindow.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

using ReversingKitWindowTest = test::DisplayTest;

const char* kLevel = R"({
  "name": "Back Up", "level": 4,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -40], "to": [0, 60]}],
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "destination": {"position": [0, 0, -22], "reverseParking": true, "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

// Mean colour difference per pixel between two shots over a canvas rectangle.
float difference(const Pixels& a, const Pixels& b, const UIRect& r) {
  float sum = 0;
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x, ++n) {
      const Rgb p = rgbAt(a, x, y), q = rgbAt(b, x, y);
      sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
  return n ? sum / static_cast<float>(n) : 0;
}

// Pixels of the guides' glowing yellow in a rectangle.
int guidePixels(const Pixels& p, const UIRect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      const Rgb c = rgbAt(p, x, y);
      n += c.r > 200 && c.g > 160 && c.b < 110 ? 1 : 0;
    }
  return n;
}

void backingIntoTheBay() {
  test::LevelInAWindow w;
  w.open(kLevel);
  if (::testing::Test::HasFatalFailure()) return;
  Engine& engine = w.engine;
  Window& window = w.window;
  auto run = [&](double seconds) { w.run(seconds); };
  run(1.5);
  Pixels ahead, backing, top;
  window.draw(engine, &ahead);
  test::keepShot(ahead, "kit-ahead");

  // Backing: the brake key held through the input layer, as the window feeds it.
  engine.input().setKeyHeld(Key::Down, true);
  run(3);
  const auto* kit = engine.findObjectOfType<ReversingKit>();
  ASSERT_NE(kit, nullptr);
  ASSERT_TRUE(kit->reversing());
  engine.step(0.02);
  window.draw(engine, &backing);
  test::keepShot(backing, "kit-backing");
  engine.input().setKeyHeld(Key::Down, false);

  const UIRect inset = kit->insetRect;
  EXPECT_GT(difference(ahead, backing, inset), 40) << "the inset shows the rear camera's picture";
  const Rgb frame = rgbAt(backing, static_cast<int>(inset.x) - 2, static_cast<int>(inset.y + inset.h / 2));
  EXPECT_LT(frame.r + frame.g + frame.b, 90) << "a dark frame around the inset";
  const UIRect ground{200, 260, 400, 220};  // the road between the camera and the truck's back
  EXPECT_EQ(guidePixels(ahead, ground), 0);
  EXPECT_GT(guidePixels(backing, ground), 150) << "the guides lie on the ground behind the truck";
  EXPECT_GT(guidePixels(backing, inset), 40) << "and in the rear view";

  // The top view, tapped through the hit test, then back to the chase camera.
  ASSERT_TRUE(tapButton(engine, "TopViewButton").tapped);
  run(0.1);
  window.draw(engine, &top);
  test::keepShot(top, "kit-top");
  const Rgb skyBacking = rgbAt(backing, 130, 20), groundTop = rgbAt(top, 130, 20);
  EXPECT_GT(skyBacking.b, skyBacking.r + 20) << "sky at the top of the chase view";
  EXPECT_LT(groundTop.b, groundTop.r + 20) << "the ground fills the top view";
  ASSERT_TRUE(tapButton(engine, "TopViewButton").tapped);
  Pixels back;
  run(0.1);
  window.draw(engine, &back);
  const Rgb skyAgain = rgbAt(back, 130, 20);
  EXPECT_GT(skyAgain.b, skyAgain.r + 20) << "back to the chase camera";
}

TEST_F(ReversingKitWindowTest, InsetGuidesAndTopViewShowInTheWindow) {
  EXPECT_EXIT(
      {
        backingIntoTheBay();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// A lake either side of the way back: the rear view shows its water as the main view does.
const char* kLakeLevel = R"({
  "name": "Back Up By The Lake", "level": 4,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -60], "to": [0, 60]}],
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "water": [{"position": [-22, 0.4, -30], "size": [30, 2.4, 50]}, {"position": [22, 0.4, -30], "size": [30, 2.4, 50]}],
  "destination": {"position": [0, 0, -22], "reverseParking": true, "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

int waterPixels(const Pixels& p, const UIRect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      const Rgb c = rgbAt(p, x, y);
      n += c.b > c.r + 25 && c.b > c.g + 5 && c.r < 150 ? 1 : 0;  // bluer than the ground, darker than the sky
    }
  return n;
}

void backingPastTheLake() {
  test::LevelInAWindow w;
  w.open(kLakeLevel);
  if (::testing::Test::HasFatalFailure()) return;
  Engine& engine = w.engine;
  Window& window = w.window;
  auto run = [&](double seconds) { w.run(seconds); };
  run(1.5);
  engine.input().setKeyHeld(Key::Down, true);
  run(2);
  const auto* kit = engine.findObjectOfType<ReversingKit>();
  ASSERT_NE(kit, nullptr);
  ASSERT_TRUE(kit->reversing());
  Pixels backing;
  engine.step(0.02);
  window.draw(engine, &backing);
  engine.input().setKeyHeld(Key::Down, false);
  test::keepShot(backing, "kit-lake");
  const UIRect r = kit->insetRect;
  EXPECT_GT(waterPixels(backing, r), r.w * r.h / 50) << "water in the rear view";
}

}  // namespace

TEST_F(ReversingKitWindowTest, TheRearViewShowsTheWater) {
  EXPECT_EXIT(
      {
        backingPastTheLake();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}
