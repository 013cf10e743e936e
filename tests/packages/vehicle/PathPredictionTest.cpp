#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/PathPrediction.h"
#include "packages/vehicle/Trailer.h"
#include "packages/vehicle/TruckBuilder.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

float wrapAngle(float a) { return std::atan2(std::sin(a), std::cos(a)); }

TEST(PathPredictionTest, ArcsAndTrailerFollowTheKinematicModel) {
  PathGeometry g;
  g.frontAxleZ = 2;
  g.rearAxleZ = -2;
  EXPECT_FLOAT_EQ(g.turningWheelbase(), 4) << "one rear axle";
  // Straight: the axle runs along the forward axis.
  PredictedPath straight = predictPath(g, 0, 0, 10);
  EXPECT_NEAR(straight.tractor.back().position.x, 0, 1e-5);
  EXPECT_NEAR(straight.tractor.back().position.y, 8, 1e-4);
  EXPECT_TRUE(straight.trailer.empty());
  // Right lock of 45° on a 4 m wheelbase: a 4 m circle to the right; a quarter of it ends 4 m right, 4 m on.
  const float quarter = 3.14159265f * 2;
  PredictedPath arc = predictPath(g, 45, 0, quarter);
  EXPECT_NEAR(arc.tractor.back().position.x, 4, 0.01);
  EXPECT_NEAR(arc.tractor.back().position.y, -2 + 4, 0.01);
  EXPECT_NEAR(arc.tractor.back().heading, 3.14159265f / 2, 1e-3);
  // Backwards with right lock the vehicle's back swings to the right, heading to the left.
  PredictedPath back = predictPath(g, 45, 0, -quarter);
  EXPECT_NEAR(back.tractor.back().position.x, 4, 0.01);
  EXPECT_NEAR(back.tractor.back().heading, -3.14159265f / 2, 1e-3);

  // A trailer pulled straight from a swung start comes in line; pushed back, the swing grows.
  g.hasTrailer = true;
  g.hitchZ = -2;
  g.trailerLength = 6;
  PredictedPath pulled = predictPath(g, 0, 20, 30);
  EXPECT_NEAR(pulled.trailer.back().heading, 0, glm::radians(1.0f));
  EXPECT_NEAR(pulled.trailer.front().position.x, -6 * std::sin(glm::radians(20.0f)), 1e-4);
  PredictedPath pushed = predictPath(g, 0, 5, -6);
  EXPECT_GT(pushed.trailer.back().heading, glm::radians(8.0f));
  // Steady circle: on a hitch over the axle the trailer settles at the angle whose sine is L2 times the curvature.
  PredictedPath circle = predictPath(g, 20, 0, 120);
  const float settled = std::asin(6 * std::tan(glm::radians(20.0f)) / 4);
  EXPECT_NEAR(wrapAngle(circle.tractor.back().heading - circle.trailer.back().heading), settled, 0.01);
}

// The prediction held against the path Bullet's raycast vehicle really drives, at a walking pace.
struct DrivenCase {
  const char* name;
  bool reverse;
  bool trailer;
  float steer;     // fraction of full lock, positive right
  float distance;  // metres travelled
};

struct PathAgainstBulletTest : ::testing::TestWithParam<DrivenCase> {};

TEST_P(PathAgainstBulletTest, PredictedEndMatchesTheDrivenOne) {
  const DrivenCase c = GetParam();
  Engine engine;
  PhysicsWorld world{engine};
  engine.createObject("Ground").addComponent<PlaneCollider>();
  TruckSpec plan;
  plan.readControls = false;
  if (c.trailer) plan.trailer = TrailerSpec{};
  Object& truck = engine.instantiate([&](Engine& e) -> Object& { return buildTruck(e, plan); }, {0, 0.6f, 0},
                                     eulerToQuat({0, 30, 0}));
  auto* car = truck.getComponent<CarController>();
  Trailer* trailer = c.trailer ? truck.findChild("Trailer")->getComponent<Trailer>() : nullptr;
  car->settings.steeringWheelControl = true;
  engine.input().setAxis("Wheel", c.steer);
  car->startEngine();
  if (c.reverse) car->setGearPosition(2);
  engine.runFor(1.0);

  const float pace = 5;  // km/h, held by pulsing the gas
  auto drive = [&] {
    car->input = {.gas = car->speedKmh() < pace};
    engine.step(0.02);
  };
  // Roll up to pace with the wheels already turned: the prediction starts from a steady state.
  for (int i = 0; i < 150; ++i) drive();

  const PathGeometry g = pathGeometryOf(*car, trailer);
  ASSERT_EQ(g.hasTrailer, c.trailer);
  const Transform& t = truck.transform();
  auto ground = [](Vec3 v) { return glm::normalize(Vec2(v.x, v.z)); };
  const Vec2 fwd0 = ground(t.forward()), right0 = ground(t.right());
  const Vec3 origin = t.position();
  auto toWorld = [&](Vec2 p) { return Vec2(origin.x, origin.z) + right0 * p.x + fwd0 * p.y; };
  auto headingOf = [&](const Transform& tr) {
    const Vec2 f = ground(tr.forward());
    return std::atan2(glm::dot(f, right0), glm::dot(f, fwd0));
  };
  auto rearAxle = [&] {
    const Vec3 p = t.transformPoint({0, 0, g.rearAxleZ});
    return Vec2(p.x, p.z);
  };
  const PredictedPath path =
      predictPath(g, car->steerAngle(), trailer ? trailer->articulation() : 0, c.reverse ? -c.distance : c.distance);

  float travelled = 0;
  Vec2 last = rearAxle();
  for (int i = 0; i < 3000 && travelled < c.distance; ++i) {
    drive();
    travelled += glm::length(rearAxle() - last);
    last = rearAxle();
  }
  ASSERT_GE(travelled, c.distance);
  const float posError = glm::length(toWorld(path.tractor.back().position) - rearAxle());
  const float headError = std::fabs(glm::degrees(wrapAngle(path.tractor.back().heading - headingOf(t))));
  std::printf("%s: tractor end %.2f m, heading %.1f deg off (turned %.1f, predicted %.1f)", c.name, posError, headError,
              glm::degrees(headingOf(t)), glm::degrees(path.tractor.back().heading));
  // Bullet's tyres slip a little in a turn: the end within 5% of the distance, the heading within 1° plus 6% of
  // the turn.
  const float turnTolerance = 1 + 0.06f * std::fabs(glm::degrees(path.tractor.back().heading));
  EXPECT_LT(posError, 0.05f * c.distance);
  EXPECT_LT(headError, turnTolerance);
  if (trailer) {
    const Transform& tt = trailer->gameObject().transform();
    const Vec3 axle = tt.transformPoint({0, 0, plan.trailer->kingpin.z - g.trailerLength});
    const float trailerError = glm::length(toWorld(path.trailer.back().position) - Vec2(axle.x, axle.z));
    const float trailerHead = std::fabs(glm::degrees(wrapAngle(path.trailer.back().heading - headingOf(tt))));
    std::printf("; trailer end %.2f m, heading %.1f deg off", trailerError, trailerHead);
    EXPECT_LT(trailerError, 0.05f * c.distance);
    EXPECT_LT(trailerHead, 1 + 0.06f * std::fabs(glm::degrees(path.trailer.back().heading)));
  }
  std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Drives, PathAgainstBulletTest,
                         ::testing::Values(DrivenCase{"ForwardFullRight", false, false, 1.0f, 8},
                                           DrivenCase{"ForwardHalfLeft", false, false, -0.5f, 8},
                                           DrivenCase{"ReverseFullLeft", true, false, -1.0f, 6},
                                           DrivenCase{"ReverseHalfRight", true, false, 0.5f, 6},
                                           DrivenCase{"TrailerForwardHalfRight", false, true, 0.5f, 8},
                                           DrivenCase{"TrailerReverseGentleLeft", true, true, -0.15f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
