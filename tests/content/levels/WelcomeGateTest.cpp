// Level 14's welcome gateway: driving into the plaza runs its flags up the masts once, and they stay up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/GameScenes.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class WelcomeGate : public test::LevelFixture {};

TEST_F(WelcomeGate, TheFlagsRiseOnceAsTheTruckDrivesIntoThePlaza) {
  std::ifstream in(levelFileOf(14));
  std::stringstream text;
  text << in.rdbuf();
  auto& gc = loadLevel(14, text.str());
  startPlaying(gc);
  engine.runFor(1.0);
  std::vector<Object*> flags;
  for (Object* o : engine.liveObjects())
    if (o->name() == "GateFlag") flags.push_back(o);
  ASSERT_EQ(flags.size(), 2u);
  const float low = flags[0]->transform().position().y;
  Object* truck = engine.findWithTag("Player");
  ASSERT_TRUE(truck);
  // Into the plaza, past the spot's edge, heading west as the road runs.
  auto place = [&](float x) {
    truck->transform().setPosition({x, 1.2f, -418.25f});
    truck->transform().setEulerAngles({0, -90, 0});
    if (auto* rb = truck->getComponent<Rigidbody>()) rb->setVelocity(Vec3(0));
    engine.runFor(0.2);
  };
  place(-20);
  place(-40);
  place(-45);
  engine.runFor(3.0);
  const float high = flags[0]->transform().position().y;
  EXPECT_NEAR(high - low, 6.0f, 0.3f) << "up the mast, once";
  engine.runFor(3.0);
  EXPECT_NEAR(flags[0]->transform().position().y, high, 0.05f) << "they stay up while the truck is in the plaza";
}

}  // namespace
