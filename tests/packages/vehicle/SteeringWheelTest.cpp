// The on-screen steering wheel under a finger: it turns with the finger's angle round its middle, stops at full
// lock, ignores a finger on its hub and feeds the "Wheel" axis.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "packages/vehicle/SteeringWheel.h"

using namespace wh;

namespace {

struct WheelScene {
  Engine engine;
  vehicle::SteeringWheel* wheel = nullptr;
  Vec2 mid{200, 200};
  WheelScene() {
    Object& o = engine.createObject("SteeringWheel");
    o.addComponent<Image>().rect = {150, 150, 100, 100};
    wheel = &o.addComponent<vehicle::SteeringWheel>();
    engine.step(0.02);
  }
  Vec2 rim(float degrees) const {
    const float a = glm::radians(degrees);
    return mid + Vec2(std::sin(a), -std::cos(a)) * 40.0f;
  }
  // A finger down on the rim at `from` degrees, drawn round in steps of 10 to `to`.
  void drawRound(Pointer& f, float from, float to) {
    f.press(drawnElements(engine), rim(from));
    const float step = to > from ? 10.0f : -10.0f;
    for (float d = from + step; step > 0 ? d <= to : d >= to; d += step) f.move(rim(d));
  }
};

TEST(SteeringWheel, TurnsWithTheFingerUpToFullLockEitherWay) {
  struct Case {
    float from, to;
    float turn;
  };
  // Round past the bottom (±180) the turn goes on, it does not jump; beyond full lock it stays there.
  for (const Case& c :
       {Case{0, 90, 90}, Case{0, -60, -60}, Case{90, 200, 110}, Case{0, 300, 135}, Case{-30, -400, -135}}) {
    WheelScene s;
    Pointer f;
    s.drawRound(f, c.from, c.to);
    EXPECT_NEAR(s.wheel->turn(), c.turn, 0.01f) << c.from << " to " << c.to;
    EXPECT_NEAR(s.engine.input().getAxis("Wheel"), c.turn / s.wheel->maxTurn, 1e-4f);
  }
}

TEST(SteeringWheel, AFingerOnTheHubHoldsWithoutTurningAndALetGoWheelComesBack) {
  WheelScene s;
  Pointer f;
  f.press(drawnElements(s.engine), s.mid + Vec2(3, -2));
  f.move(s.mid + Vec2(-4, 5));
  EXPECT_TRUE(s.wheel->held());
  EXPECT_EQ(s.wheel->turn(), 0);
  f.release(drawnElements(s.engine), s.mid);

  s.drawRound(f, 0, 120);
  s.engine.runFor(0.5);
  EXPECT_NEAR(s.wheel->turn(), 120, 0.01f) << "held, it stays where the finger left it";
  f.release(drawnElements(s.engine), s.rim(120));
  s.engine.runFor(0.2);
  EXPECT_GT(s.wheel->turn(), 0);
  EXPECT_LT(s.wheel->turn(), 120);
  s.engine.runFor(0.5);
  EXPECT_EQ(s.wheel->turn(), 0);
  EXPECT_EQ(s.engine.input().getAxis("Wheel"), 0);
}

}  // namespace
