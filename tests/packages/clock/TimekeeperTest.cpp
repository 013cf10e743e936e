/*
 * Checks that a named clock is one shared object per engine, that its step is the engine's step
 * times both scales, and that its own scale outlives a scene load.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "packages/clock/Timekeeper.h"

using namespace wh;

TEST(TimekeeperTest, NamedClocksScaleTheEngineTimeAndSurviveSceneLoads) {
  Engine engine;
  engine.addScene(
      "A", [](Engine& e) { e.createObject("a"); }, 0);
  engine.loadSceneNow(0);
  clock::GlobalClock& traffic = clock::Timekeeper::of(engine).clock("Traffic");
  EXPECT_EQ(&traffic, &clock::Timekeeper::of(engine).clock("Traffic"));
  EXPECT_EQ(clock::Timekeeper::of(engine).find("Nobody"), nullptr);

  struct Case {
    float local;
    double engineScale;
    double expectDelta;
  };
  // The cases run on one clock, so their order and number feed the sum checked after the loop. The
  // last one gives 0.02 * 0.5 * 2 = 0.02.
  for (const Case& c : {Case{1, 1, 0.02}, Case{0.5f, 1, 0.01}, Case{-1, 1, -0.02}, Case{1, 0, 0}, Case{2, 0.5, 0.02}}) {
    traffic.localTimeScale = c.local;
    engine.time().timeScale = c.engineScale;
    engine.step(0.02);
    EXPECT_NEAR(traffic.deltaTime(), c.expectDelta, 1e-9) << c.local << " x " << c.engineScale;
    EXPECT_NEAR(traffic.timeScale(), c.local * c.engineScale, 1e-9);
  }
  // The clock's own time adds up what it ran, backwards included: 0.02 + 0.01 - 0.02 + 0 + 0.02.
  EXPECT_NEAR(traffic.time(), 0.03, 1e-9);

  traffic.localTimeScale = 0.25f;
  engine.loadSceneNow(0);
  EXPECT_FLOAT_EQ(clock::Timekeeper::of(engine).clock("Traffic").localTimeScale, 0.25f);
}
