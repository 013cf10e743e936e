// Level 17's storm as a player sees it in a real window under a private X server: a close strike's bolt comes down
// on screen, the view jolts for a moment and settles back, and with camera shake switched off the picture holds
// still. Checked for what matters, never pixel for pixel (set WILDHAUL_SCREENSHOT_DIR to a folder to keep the shots).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/levels/effects/StormStrike.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "frontend/Window.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "tests/support/LevelInAWindow.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

using StormWindowTest = test::DisplayTest;

// Mean colour difference per pixel over the view between the driving controls (the HUD stands still).
float difference(const Pixels& a, const Pixels& b) {
  float sum = 0;
  int n = 0;
  for (int y = 60; y < 360; ++y)
    for (int x = 220; x < 540; ++x, ++n) {
      const Rgb p = rgbAt(a, x, y), q = rgbAt(b, x, y);
      sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
  return sum / static_cast<float>(n);
}

// Pixels that differ between two shots.
int changed(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

// Level 17 standing at its start in a window, till a strike within 100 m: shots as it falls, the frame after
// and a quarter of a second on.
void aCloseStrike(bool shakeOff) {
  const std::string tag = shakeOff ? "storm_off_" : "storm_on_";
  std::ifstream in(levelFilePath(17));
  std::stringstream text;
  text << in.rdbuf();
  test::LevelInAWindow w;
  w.open(text.str(), 17, [shakeOff](Engine& e) {
    e.store().setInt(prefs::AccessNoShake.name, shakeOff ? 1 : 0);
    e.seed(17);
  });
  if (::testing::Test::HasFatalFailure()) return;
  Engine& engine = w.engine;
  Window& window = w.window;

  auto* strike = engine.findObjectOfType<StormStrike>(true);
  ASSERT_NE(strike, nullptr);
  Object& flash = strike->gameObject();
  bool lit = false, close = false;
  for (int i = 0; i < 50 * 300 && !close; ++i) {
    engine.step(0.02);
    close = flash.activeSelf() && !lit && strike->lastDistance < 100;
    lit = flash.activeSelf();
  }
  ASSERT_TRUE(close) << "no strike within 100 m in five minutes";
  Pixels falls, dark, jolt, after;
  window.draw(engine, &falls);
  strike->bolt->setActive(false);
  window.draw(engine, &dark);
  strike->bolt->setActive(true);
  engine.step(0.02);
  window.draw(engine, &jolt);
  for (int i = 0; i < 12; ++i) engine.step(0.02);
  window.draw(engine, &after);
  test::keepShot(falls, tag + "1_strike");
  test::keepShot(jolt, tag + "2_next_frame");
  test::keepShot(after, tag + "3_settled");

  EXPECT_GT(changed(falls, dark), 150) << "the bolt is on screen, " << strike->lastDistance << " m off";
  if (shakeOff) {
    EXPECT_LT(difference(falls, jolt), 2.0f) << "switched off, the view holds still";
  } else {
    EXPECT_GT(difference(falls, jolt), 8.0f) << "the view jolts";
    EXPECT_GT(difference(falls, jolt), 4 * difference(falls, after)) << "and settles back";
  }
}

}  // namespace

TEST_F(StormWindowTest, ACloseStrikeJoltsTheViewAndSettles) {
  EXPECT_EXIT(
      {
        aCloseStrike(false);
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(StormWindowTest, SwitchedOffTheViewHoldsStillThroughAStrike) {
  EXPECT_EXIT(
      {
        aCloseStrike(true);
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}
