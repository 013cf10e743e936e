// P pressed while driving a traffic level (11: its cars circle near the start), as a player presses it: it
// pauses, P again resumes, and the traffic drives on afterwards (the developer's traffic clock, once on the same
// key, ran it backwards for good).
#include <gtest/gtest.h>

#include <cmath>

#include "game/controls/KeyConsumers.h"
#include "game/vehicle/Traffic.h"
#include "packages/clock/Timekeeper.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using test::GameWalk;

namespace {

using State = GameControllerScript::GameState;

// Summed ground distance the traffic cars cover in `seconds`.
float trafficTravel(GameWalk& w, double seconds) {
  std::vector<std::pair<Traffic*, Vec3>> from;
  for (Traffic* t : w.engine.findObjectsOfType<Traffic>(true)) from.emplace_back(t, t->transform().position());
  w.run(seconds);
  float sum = 0;
  for (auto& [t, p] : from) {
    const Vec3 d = t->transform().position() - p;
    sum += std::sqrt(d.x * d.x + d.z * d.z);
  }
  return sum;
}

TEST(PauseKeyInTraffic, PPausesAndResumesAndTheTrafficDrivesOn) {
  GameWalk w;
  Object& holder = w.engine.createObject("Focus");
  w.engine.dontDestroyOnLoad(holder);
  addButtonShortcuts(holder.addComponent<FocusNavigator>());
  w.store->setInt("Tutorial", 1);
  w.store->setInt("LoadLevel", 11);
  w.store->setInt("firstTimeUser", 1);
  w.engine.loadSceneNow(11);
  ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
  ASSERT_TRUE(w.tap("ControlButtons"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  w.run(1);
  ASSERT_EQ(w.level()->currentState, State::isGamePlay);
  ASSERT_FALSE(w.engine.findObjectsOfType<Traffic>(true).empty()) << "level 11 has traffic";
  EXPECT_GT(trafficTravel(w, 2), 1.0f) << "the traffic drives before the pause";

  w.key(Key::P);
  w.run(0.5);
  EXPECT_EQ(w.level()->currentState, State::isPause);
  EXPECT_TRUE(w.shown("PauseDialog"));
  w.key(Key::P);
  w.run(0.1);
  EXPECT_EQ(w.level()->currentState, State::isGamePlay);
  EXPECT_FALSE(w.shown("PauseDialog"));

  EXPECT_FLOAT_EQ(clock::Timekeeper::of(w.engine).clock("Traffic").localTimeScale, 1.0f);
  EXPECT_GT(trafficTravel(w, 2), 1.0f) << "the traffic drives on after the resume";
  EXPECT_FALSE(w.engine.log().contains("paused")) << "the traffic clock never heard P";
}

}  // namespace
