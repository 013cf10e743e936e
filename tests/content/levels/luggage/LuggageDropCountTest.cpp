// The driving interface counts the bags that fell off: hidden until the luggage is placed, then the number the
// drop volumes hold, up on a drop and down on a return.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageDetect.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

const char* kLoose = R"({
  "name": "Loose", "level": 11,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 120]}],
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "luggage": {"placeAtStart": true, "points": [[10, 0.5, 30], [14, 0.5, 30]],
              "drop": [{"position": [30, 1, 30], "size": [3, 2, 3]}], "return": [{"position": [40, 1, 30], "size": [3, 2, 3]}]},
  "destination": {"kind": "hold", "position": [0, 0, 100], "zoneSize": [5, 3, 14]}
})";

class LuggageDropCount : public test::LevelFixture {
 protected:
  void moveTo(Object& bag, Vec3 at) {
    bag.transform().setPosition(at);
    for (int i = 0; i < 30; ++i) engine.step(0.02);
  }
};

TEST_F(LuggageDropCount, ShowsOnceTheBagsArePlacedAndFollowsDropsAndReturns) {
  auto& gc = loadLevel(11, kLoose);
  startPlaying(gc);
  Object* panel = engine.find("LuggageDropped");
  if (!panel)
    for (Object* o : engine.liveObjects())
      if (o->name() == "LuggageDropped") panel = o;
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->activeSelf()) << "nothing to count before the bags are placed";
  for (int i = 0; i < 75; ++i) engine.step(0.02);
  const auto bags = engine.findAllWithTag("Luggage");
  ASSERT_EQ(bags.size(), 2u);
  for (int i = 0; i < 30; ++i) engine.step(0.02);
  EXPECT_TRUE(panel->activeSelf());
  Text* count = panel->findChild("LuggageDroppedCount")->getComponent<Text>();
  EXPECT_EQ(count->text, "0");

  moveTo(*bags[0], {30, 1, 30});
  moveTo(*bags[1], {30, 1, 30});
  EXPECT_EQ(luggageDetect::luggageDropped, 2);
  EXPECT_EQ(count->text, "2");
  moveTo(*bags[1], {40, 1, 30});
  EXPECT_EQ(luggageDetect::luggageDropped, 1);
  EXPECT_EQ(count->text, "1") << "a bag put back counts off again";
  increaseGravity::applyForce = false;  // the return switched the run-wide side force on: leave it as found
}

}  // namespace
