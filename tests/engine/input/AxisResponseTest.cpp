#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/AxisResponse.h"

using namespace wh;

namespace {

TEST(AxisResponse, DeadZoneCurveAndInvertShapeTheRawPosition) {
  struct Case {
    AxisResponse r;
    float raw, want;
  };
  const Case cases[] = {
      {{0.15f, 1, false}, 0.10f, 0.0f},     // resting inside the dead zone
      {{0.15f, 1, false}, -0.15f, 0.0f},    // its edge
      {{0.20f, 1, false}, 0.60f, 0.5f},     // rescaled past the dead zone: no jump at its edge
      {{0.20f, 1, false}, -1.0f, -1.0f},    // full travel is full value
      {{0.00f, 2, false}, 0.5f, 0.25f},     // a curve makes the middle finer
      {{0.00f, 2, false}, -0.5f, -0.25f},   // and keeps the sign
      {{0.00f, 0.5f, false}, 0.25f, 0.5f},  // below 1 it makes the middle coarser
      {{0.10f, 1, true}, 0.55f, -0.5f},     // inverted
      {{0.00f, 1, false}, 3.0f, 1.0f},      // out-of-range input is clamped
      {{5.0f, 1, false}, 0.95f, 0.5f},      // a damaged dead zone is held at 0.9
      {{0.0f, NAN, false}, 0.5f, 0.5f},     // a damaged curve reads as straight
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.r.apply(c.raw), c.want, 1e-5f)
        << "dead zone " << c.r.deadZone << " curve " << c.r.curve << " invert " << c.r.invert << " raw " << c.raw;
}

}  // namespace
