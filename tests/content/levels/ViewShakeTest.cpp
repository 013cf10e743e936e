// The shaken view of the shipped levels, built as the game builds them: a close lightning strike jolts the
// player's view for a few frames at no cost, a rockslide shakes it at its cost, and with camera shake switched off
// the view never moves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/levels/effects/StormStrike.h"
#include "engine/Camera.h"
#include "game/PrefKeys.h"
#include "game/vehicle/CameraShake.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

std::string levelText(int n) {
  std::ifstream in(levelFilePath(n));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One strike as the player saw it: how far off it fell, and how the drawn view stood off the chase camera in
// the frames after it.
struct Strike {
  float distance = 0;
  int shakenFrames = 0;
  float widest = 0;      // metres
  bool settled = false;  // back on the chase camera's pose when the next strike came (or the run ended)
};

class ViewShake : public test::LevelFixture {
 protected:
  // How far the drawn view stands off the chase camera: metres and degrees.
  std::pair<float, float> offChase(const GameControllerScript& gc) const {
    const Camera* drawn = Camera::drawn(engine);
    const Transform& chase = gc.cameraObj->transform();
    const float metres = glm::distance(drawn->transform().position(), chase.position());
    const float dot = std::fabs(glm::dot(drawn->transform().rotation(), chase.rotation()));
    return {metres, glm::degrees(2 * std::acos(std::min(1.0f, dot)))};
  }
  // Off the chase camera by more than rounding (the angle of two equal rotations reads a few hundredths of a degree).
  bool shaken(const GameControllerScript& gc) const {
    const auto [metres, degrees] = offChase(gc);
    return metres > 1e-4f || degrees > 0.2f;
  }

  // Plays level 17 standing at its start for `seconds`, with camera shake on or off, and records each strike.
  std::vector<Strike> storm(bool shakeOff, double seconds) {
    store->setInt(prefs::AccessNoShake.name, shakeOff ? 1 : 0);
    prefs::Score.set(*store, 500);
    engine.seed(17);
    GameControllerScript& gc = loadLevel(17, levelText(17));
    startPlaying(gc);
    auto* strike = engine.findObjectOfType<StormStrike>(true);
    EXPECT_TRUE(strike);
    if (!strike) return {};
    Object& flash = strike->gameObject();
    std::vector<Strike> out;
    bool lit = false;
    for (double t = 0; t < seconds; t += 0.02) {
      engine.step(0.02);
      if (flash.activeSelf() && !lit) {
        if (!out.empty()) out.back().settled = !shaken(gc);
        out.push_back({strike->lastDistance});
        const Vec3 bolt = strike->bolt->transform().position(), eye = gc.cameraObj->transform().position();
        EXPECT_NEAR(glm::distance(Vec2(bolt.x, bolt.z), Vec2(eye.x, eye.z)), strike->lastDistance, 0.01f);
      }
      lit = flash.activeSelf();
      if (out.empty()) continue;
      out.back().shakenFrames += shaken(gc);
      out.back().widest = std::max(out.back().widest, offChase(gc).first);
    }
    if (!out.empty()) out.back().settled = !shaken(gc);
    EXPECT_EQ(prefs::Score.get(*store), 500) << "thunder costs nothing";
    return out;
  }
};

TEST_F(ViewShake, ACloseStrikeJoltsTheViewForAFewFramesAndAFarOneNot) {
  const std::vector<Strike> strikes = storm(false, 150);
  ASSERT_GE(strikes.size(), 5u) << "level 17 flashes every 5 to 30 s";
  int felt = 0, unfelt = 0;
  for (size_t i = 0; i < strikes.size(); ++i) {
    const Strike& s = strikes[i];
    SCOPED_TRACE("strike " + std::to_string(i) + " at " + std::to_string(s.distance) + " m");
    EXPECT_GE(s.distance, 30);
    EXPECT_LE(s.distance, 330);
    EXPECT_TRUE(s.settled) << "the view is back on the chase camera";
    if (s.distance < 150) {
      ++felt;
      EXPECT_GE(s.shakenFrames, 2);
      EXPECT_LE(s.shakenFrames, 9) << "brief: a rockslide's jolt lasts 25 frames";
      EXPECT_LE(s.widest, 0.15f + 1e-4f) << "mild: a rockslide's reaches 0.5 m";
      EXPECT_GT(s.widest, 0);
    } else if (s.distance >= 180) {
      ++unfelt;
      EXPECT_EQ(s.shakenFrames, 0);
    }
  }
  EXPECT_GT(felt, 0);
  EXPECT_GT(unfelt, 0);
}

// Switched off, nothing moves; the storm itself is the same, strike for strike.
TEST_F(ViewShake, SwitchedOffTheStormNeverMovesTheView) {
  const std::vector<Strike> on = storm(false, 100);
  const std::vector<Strike> off = storm(true, 100);
  ASSERT_EQ(on.size(), off.size());
  int feltOn = 0;
  for (size_t i = 0; i < on.size(); ++i) {
    EXPECT_EQ(on[i].distance, off[i].distance) << i;
    EXPECT_EQ(off[i].shakenFrames, 0) << i;
    feltOn += on[i].shakenFrames > 0;
  }
  EXPECT_GT(feltOn, 0) << "with the switch on, the same storm shook the view";
}

// Level 10 opens on the walked bear, seen through the walk camera: a close strike there leaves that view alone
// (and the truck's shaken view, under it, is never switched on to confuse it).
TEST_F(ViewShake, WhileTheAnimalIsWalkedAStrikeShakesNothing) {
  engine.seed(10);
  loadLevel(10, levelText(10));
  auto* strike = engine.findObjectOfType<StormStrike>(true);
  ASSERT_TRUE(strike && strike->shake);
  Object& flash = strike->gameObject();
  int close = 0;
  bool lit = false;
  for (int i = 0; i < 100 * 50; ++i) {
    engine.step(0.02);
    if (flash.activeSelf() && !lit) close += strike->lastDistance < 150;
    lit = flash.activeSelf();
    ASSERT_FALSE(strike->shake->Shaking) << "frame " << i;
    ASSERT_NE(Camera::drawn(engine)->gameObject().name(), "ShakeCamera");
  }
  EXPECT_GT(close, 0);
}

// The rockslide's shake as before: once, at its cost, 25 frames; the view keeps up with a chase camera that swings
// after the truck, and stays on it with the switch off.
TEST_F(ViewShake, ARockslideShakesTheViewOnceAtItsCost) {
  for (bool off : {false, true}) {
    SCOPED_TRACE(off ? "switched off" : "switched on");
    store->setInt(prefs::AccessNoShake.name, off ? 1 : 0);
    prefs::Score.set(*store, 500);
    GameControllerScript& gc = loadLevel(12, levelText(12));
    startPlaying(gc);
    engine.runFor(1.0, 0.02);
    Object* slide = nullptr;
    for (Object* o : engine.liveObjects())
      if (o->name() == "Rockslide 1") slide = o;
    ASSERT_TRUE(slide && gc.playerRef);
    gc.playerRef->transform().setPosition(slide->transform().position() + Vec3(0, 0.5f, 0));
    int frames = 0;
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
      engine.step(0.02);
      frames += shaken(gc);
      widest = std::max(widest, offChase(gc).first);
    }
    EXPECT_EQ(prefs::Score.get(*store), 400);
    EXPECT_EQ(frames, off ? 0 : 26) << "25 shaken frames and the one that ends the shake";
    EXPECT_LE(widest, 0.5f + 1e-4f);
    EXPECT_FALSE(shaken(gc));
  }
}

}  // namespace
