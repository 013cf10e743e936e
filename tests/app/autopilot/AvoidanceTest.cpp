#include <gtest/gtest.h>

#include "app/lib/autopilot/Avoidance.h"

using namespace wh;
using namespace wh::autopilot;

TEST(AvoidanceTest, ClearWaysAreKeptAndBlockedOnesBendRoundTheNearestCorner) {
  const GroundBox stone{{0, 20}, {1.5f, 1.5f}, 0};
  // Clear: beside the stone, or the stone behind.
  EXPECT_EQ(steerAround({5, 0}, {5, 40}, {stone}), Vec2(5, 40));
  EXPECT_EQ(steerAround({0, 30}, {0, 60}, {stone}), Vec2(0, 60));
  // In the way: a corner, outside the box, and the run to it is clear.
  const Vec2 via = steerAround({0.5f, 0}, {0.5f, 200}, {stone});
  EXPECT_FALSE(stone.contains(via));
  EXPECT_FALSE(stone.crossedBy({0.5f, 0}, via));
  EXPECT_GT(via.x, 1.5f) << "the shorter side: the run starts right of the middle";
  EXPECT_FALSE(stone.crossedBy(via, {0.5f, 200})) << "and from it the aim is in sight";
  // With a penalty for the right, the driver goes left as it overtakes.
  EXPECT_LT(steerAround({0.5f, 0}, {0.5f, 200}, {stone}, 15).x, -1.5f);
  // Round a wide box toward an aim beside its far side: the corner from which the aim is in sight, though the
  // other near corner is a shorter first step.
  const GroundBox pond{{22, 58}, {15, 17}, 0};
  const Vec2 bend = steerAround({0, 27.5f}, {40, 90}, {pond});
  EXPECT_LT(bend.x, 7);
  EXPECT_GT(bend.y, 75);
  // A turned box is met along its own axes.
  const GroundBox turned{{0, 20}, {4, 0.5f}, 90};  // 8 m along Z once turned
  EXPECT_TRUE(turned.contains({0.2f, 23}));
  EXPECT_FALSE(turned.contains({2, 20}));
  EXPECT_TRUE(turned.crossedBy({0, 0}, {0, 40}));
}

TEST(AvoidanceTest, ARowOfConesIsOneObstacle) {
  std::vector<GroundBox> cones;
  for (int i = 0; i < 6; ++i) cones.push_back({{0, 100.0f + 5.0f * i}, {2.8f, 2.8f}, 0});
  const auto joined = clusterBoxes(cones, 3);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_NEAR(joined[0].half.y, 12.5f + 2.8f, 1e-3);
  const auto apart = clusterBoxes({{{0, 0}, {1, 1}, 0}, {{0, 30}, {1, 1}, 30}}, 3);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_FLOAT_EQ(apart[1].yaw, 30) << "unjoined boxes keep their shape";
}
