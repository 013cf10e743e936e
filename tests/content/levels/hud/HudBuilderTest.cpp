// The HUD's hazard and wiper switches as a player works them while driving: a tap through the hit test, the key
// through the input layer, the pad button; each press switches the vehicle's hazard lights or wipers, with their
// lamps, animators and sounds, on and the next one off again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Render.h"
#include "game/controls/KeyConsumers.h"
#include "game/vehicle/LightController.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using test::GameWalk;

namespace {

using State = GameControllerScript::GameState;
using Ind = LightController::IndState;

// Level 1 with the engine started, the focus carrying the HUD's shortcuts as the program gives them.
void drive(GameWalk& w) {
  Object& holder = w.engine.createObject("Focus");
  // The focus object is made before the level, so it has to be kept across the scene load for its
  // shortcuts to work in level 1.
  w.engine.dontDestroyOnLoad(holder);
  addButtonShortcuts(holder.addComponent<FocusNavigator>());
  // The stored values are set before loadSceneNow so that the level starts with them.
  w.store->setInt("Tutorial", 1);
  w.store->setInt("LoadLevel", 1);
  w.store->setInt("firstTimeUser", 1);
  w.engine.loadSceneNow(1);
  // The level pointer is tested first because it may still be null while the scene starts.
  ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
  ASSERT_TRUE(w.tap("ControlButtons"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  w.run(0.5);
  // A failed ASSERT leaves only this helper, not the test that called it, which is why callers
  // check HasFatalFailure before touching the level.
  ASSERT_EQ(w.level()->currentState, State::isGamePlay);
}

// One way of pressing a switch, with the name that SCOPED_TRACE puts on a failure.
struct Way {
  const char* name;
  std::function<void(GameWalk&)> press;
};
// The lambdas capture by value because they are called after this function has returned.
std::vector<Way> waysToPress(const char* button, Key key, PadButton pad) {
  return {{"tap", [button](GameWalk& w) { ASSERT_TRUE(w.tap(button)); }},
          {"key", [key](GameWalk& w) { w.key(key); }},
          {"pad", [pad](GameWalk& w) {
             // Held for one step so that the engine sees the button down, then released so that
             // the next call is a new press.
             w.engine.input().setPadButton(pad, true);
             w.engine.step(0.02);
             w.engine.input().setPadButton(pad, false);
           }}};
}

// Each way gets a new GameWalk, so no switch state carries over. The same press is made twice: the
// first must turn the hazard lights on and the second off.
TEST(HudBuilder, TheHazardSwitchBlinksBothLampsWithTheTickAndOffAgain) {
  for (const Way& way : waysToPress("HazardButton", Key::Z, PadButton::Back)) {
    SCOPED_TRACE(way.name);
    GameWalk w;
    drive(w);
    if (HasFatalFailure()) return;
    LightController& lights = *w.level()->playerLights;
    way.press(w);
    w.run(0.1);
    EXPECT_EQ(lights.indicatorState, Ind::DoubleInd);
    EXPECT_TRUE(lights.isDouble);
    ASSERT_TRUE(lights.indicatorSource);
    EXPECT_TRUE(lights.indicatorSource->isPlaying());
    // Within the next blink both lamps light together.
    ASSERT_TRUE(w.runUntil([&] { return lights.leftInd->activeSelf(); }, 1.5));
    // Read in the same step in which the left lamp was found lit, so a right lamp that lagged
    // behind would fail.
    EXPECT_TRUE(lights.rightInd->activeSelf());

    way.press(w);
    w.run(0.1);
    EXPECT_EQ(lights.indicatorState, Ind::None);
    EXPECT_FALSE(lights.isDouble);
    EXPECT_FALSE(lights.indicatorSource) << "the tick stops";
    EXPECT_FALSE(lights.leftInd->activeSelf());
    EXPECT_FALSE(lights.rightInd->activeSelf());
  }
}

// The sound source exists only while the wipers run, and the "ON" flag of each arm's animator
// follows the switch.
TEST(HudBuilder, TheWiperSwitchRunsBothArmsWithTheirSoundAndStopsThem) {
  for (const Way& way : waysToPress("WipersButton", Key::R, PadButton::RightStick)) {
    SCOPED_TRACE(way.name);
    GameWalk w;
    drive(w);
    if (HasFatalFailure()) return;
    LightController& lights = *w.level()->playerLights;
    ASSERT_EQ(lights.wipers.size(), 2u);
    way.press(w);
    w.run(0.1);
    ASSERT_TRUE(lights.windShieldSource);
    EXPECT_TRUE(lights.windShieldSource->isPlaying());
    for (const ObjectRef& arm : lights.wipers) {
      auto* a = arm->getComponent<Animator>();
      EXPECT_TRUE(a->enabled());
      EXPECT_TRUE(a->GetBool("ON"));
    }
    way.press(w);
    w.run(0.1);
    EXPECT_FALSE(lights.windShieldSource) << "the sound stops";
    // Only the flag is checked after the second press; whether the animator stays enabled is left
    // open.
    for (const ObjectRef& arm : lights.wipers) EXPECT_FALSE(arm->getComponent<Animator>()->GetBool("ON"));
  }
}

TEST(HudBuilder, TheSwitchesSitBesideLightsAndRadioAndHideUnderThePause) {
  GameWalk w;
  drive(w);
  if (HasFatalFailure()) return;
  const auto reachable = w.reachableButtons();
  auto rect = [&](const char* name) { return w.engine.find(name)->getComponent<Button>()->rect; };
  for (auto [mine, beside] : {std::pair{"HazardButton", "LightsButton"}, std::pair{"WipersButton", "RadioButton"}}) {
    EXPECT_TRUE(reachable.count(mine)) << mine;
    EXPECT_EQ(rect(mine).y, rect(beside).y) << mine << " on the row of " << beside;
    // Compares left edge with right edge, so the two buttons may neither overlap nor touch.
    EXPECT_GT(rect(mine).x, rect(beside).x + rect(beside).w) << mine << " right of " << beside;
  }
  w.key(Key::P);
  w.run(0.1);
  ASSERT_EQ(w.level()->currentState, State::isPause);
  // The hazard lights and wipers are off when the pause opens, so a key that got through would
  // switch them on and show in the checks below.
  w.key(Key::Z);
  w.key(Key::R);
  w.run(0.1);
  EXPECT_EQ(w.level()->playerLights->indicatorState, Ind::None) << "no hazard key under the pause dialog";
  EXPECT_FALSE(w.level()->playerLights->windShieldSource);
}

}  // namespace
