// A stone's heading is kept between the driver's looks while its pose holds: turned or moved between two looks,
// it is steered round as it lies now, as a driver that has just looked would.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/SteerRoundStones.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

using namespace wh;

namespace {

struct Bent {
  Vec3 aim;
  float speed;
};

Bent bend(autopilot::SteerRoundStones& h, Autopilot& pilot, const Autopilot::Vehicle& v) {
  Bent b{{0, 0, 40}, 9};
  h.adjust(pilot, v, b.aim, b.speed);
  return b;
}

}  // namespace

TEST(SteerRoundStones, AStoneTurnedOrMovedBetweenLooksIsSteeredRoundAsItLiesNow) {
  Engine engine;
  Autopilot& pilot = engine.createObject("Autopilot").addComponent<Autopilot>();
  Object& truck = engine.createObject("truck");
  const Autopilot::Vehicle v{nullptr, &truck.transform(), Vec3(0), 5};
  // A slab lying along the road, a little to the right of the straight run to the aim.
  Object& stone = engine.createObject("stone");
  stone.setTag("obs");
  stone.addComponent<BoxCollider>(Vec3(0.6f, 1, 8));
  stone.transform().setPosition({-1.5f, 0, 20});

  autopilot::SteerRoundStones kept;
  const Bent along = bend(kept, pilot, v);
  EXPECT_NE(along.aim, Vec3(0, 0, 40)) << "the slab is in the way";

  struct Change {
    const char* what;
    void (*apply)(Object&);
  };
  const Change changes[] = {
      {"turned across the road",
       [](Object& o) {
         o.transform().setEulerAngles({0, 90, 0});
       }},
      {"turned back and moved",
       [](Object& o) {
         o.transform().setEulerAngles({0, 0, 0});
         o.transform().setPosition({1.5f, 0, 24});
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const Bent before = bend(kept, pilot, v);
    c.apply(stone);
    // The kept list is not due for another look (no time has passed); a fresh one looks now.
    autopilot::SteerRoundStones fresh;
    const Bent now = bend(kept, pilot, v), looked = bend(fresh, pilot, v);
    EXPECT_EQ(now.aim, looked.aim);
    EXPECT_EQ(now.speed, looked.speed);
    EXPECT_NE(now.aim, before.aim) << "the change matters to the way round";
  }
}
