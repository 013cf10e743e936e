#include <gtest/gtest.h>

#include <cmath>

#include "frontend/render/WaterWaves.h"

using namespace wh;
using namespace wh::frontend;

namespace {

constexpr double kTwoPi = 6.283185307179586;

// After hours of play the phases the shader gets are still small and still step as they did in the first
// minute: a float clock would have made the waves jerk or freeze by then.
TEST(WaterWavesTest, PhasesStayPreciseAndSmoothAfterHoursOfPlay) {
  for (const WaveSet* set : {&swellWaves(), &rippleWaves()}) {
    for (double start : {0.0, 60.0, 5 * 3600.0, 40 * 3600.0 + 0.37}) {
      SCOPED_TRACE(start);
      const auto a = wavePhases(*set, start), b = wavePhases(*set, start + 1.0 / 60);
      for (int i = 0; i < kWaves; ++i) {
        EXPECT_GE(a[i], 0.0f);
        EXPECT_LT(a[i], static_cast<float>(kTwoPi));
        const double step = std::remainder(static_cast<double>(b[i]) - a[i], kTwoPi);
        EXPECT_NEAR(step, waveFrequency((*set)[i]) / 60.0, 1e-4) << "wave " << i;
      }
    }
  }
}

// The swell only lifts the surface a few centimetres (the water lies 6 cm over the ground under it and a bridge's
// deck sits not far above), and every wave moves.
TEST(WaterWavesTest, WavesAreLowAndAllMove) {
  float lift = 0;
  for (const Wave& w : swellWaves()) lift += 2 * w.height;
  EXPECT_GT(lift, 0.02f);
  EXPECT_LT(lift, 0.15f);
  for (const WaveSet* set : {&swellWaves(), &rippleWaves()})
    for (const Wave& w : *set) {
      EXPECT_NEAR(glm::length(w.direction), 1, 1e-5f);
      EXPECT_GT(waveFrequency(w), 0.3f);
      EXPECT_GT(w.slope, 0);
    }
}

}  // namespace
