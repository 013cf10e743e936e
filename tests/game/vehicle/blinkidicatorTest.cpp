/*
 * Runs a blinker with two lamps through simulated time and samples the state between the expected
 * flips. The fixture uses up the first frame, so the flips fall near 2.0, 2.8, 3.6 and 4.4 s.
 */
#include "game/vehicle/blinkidicator.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;

namespace {

struct BlinkidicatorTest : ::testing::Test {
  Engine engine;
  Object& a = engine.createObject("Lamp A");
  Object& b = engine.createObject("Lamp B");
  blinkidicator& blinker = engine.createObject("Blinker").addComponent<blinkidicator>();

  BlinkidicatorTest() {
    a.setActive(false);
    b.setActive(false);
    blinker.lights = {&a, &b};
    blinker.indi = true;  // Start resets it
    engine.step(0.02);    // Start: the first blink is due 2.0 s from now
  }
  // The small margin keeps rounding in the summed frame times from adding one frame too many.
  void runUntil(double t) {
    while (engine.time().time < t - 1e-9) engine.step(0.02);
  }
  // Both lamps must always agree with indi.
  void expectLit(bool lit) {
    EXPECT_EQ(blinker.indi, lit);
    EXPECT_EQ(a.activeSelf(), lit);
    EXPECT_EQ(b.activeSelf(), lit);
  }
};

TEST_F(BlinkidicatorTest, LightsAfterTwoSecondsThenAlternatesEveryPointEight) {
  runUntil(1.95);
  expectLit(false);
  runUntil(2.1);
  expectLit(true);
  runUntil(2.75);
  expectLit(true);
  runUntil(2.9);
  expectLit(false);
  runUntil(3.7);
  expectLit(true);
  runUntil(4.5);
  expectLit(false);
}

TEST_F(BlinkidicatorTest, StopsWhileTimeIsStopped) {
  runUntil(2.1);
  expectLit(true);
  engine.time().timeScale = 0;
  engine.runFor(5.0);
  // Game time stood still during those 5 s, so 2.9 is still just one flip after 2.1.
  expectLit(true);
  engine.time().timeScale = 1;
  runUntil(2.9);
  expectLit(false);
}

}  // namespace
