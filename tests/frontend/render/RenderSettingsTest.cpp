#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <glm/glm.hpp>

#include "frontend/FramePacer.h"
#include "frontend/render/RenderSettings.h"
#include "frontend/render/ShadowMap.h"
#include "frontend/render/SurfaceTextures.h"

using namespace wh;
using namespace wh::frontend;

namespace {

TEST(RenderSettingsTest, QualitiesDifferInWhatTheyDraw) {
  const RenderQuality low = renderQuality(0), medium = renderQuality(1), high = renderQuality(2);
  EXPECT_EQ(low.shadowMapSize, 0);
  EXPECT_EQ(low.msaaSamples, 0);
  EXPECT_GT(medium.shadowMapSize, 0);
  EXPECT_GT(high.shadowMapSize, medium.shadowMapSize);
  EXPECT_GT(high.shadowTaps, medium.shadowTaps);
  EXPECT_TRUE(high.smoothEdges || high.msaaSamples > 0) << "high anti-aliases";
  EXPECT_FALSE(medium.smoothEdges || medium.msaaSamples > 0);
  EXPECT_LT(low.drawDistance, medium.drawDistance);
  EXPECT_LT(medium.drawDistance, high.drawDistance);
  EXPECT_STREQ(renderQuality(5).name, "high");
  EXPECT_STREQ(renderQuality(-1).name, "low");
  EXPECT_GT(towardSun().y, 0.3f) << "the sun is up";
}

TEST(ShadowMapTest, ProjectionMovesInWholeTexels) {
  const Vec3 sun = towardSun();
  const int size = 1024;
  const float radius = 40;
  // A fixed world point lands on the same fraction of a texel wherever the covered area is centred.
  auto texelFraction = [&](const Vec3& centre) {
    const glm::vec4 p = sunMatrix(sun, centre, radius, size) * glm::vec4(3.3f, 0.7f, -2.1f, 1);
    // Maps clip space (-1 to 1) to texels, so x = 0 lands on 512 of 1024. Skipping the division by
    // w relies on an orthographic projection, where w stays 1.
    const float u = (p.x * 0.5f + 0.5f) * size, v = (p.y * 0.5f + 0.5f) * size;
    return glm::vec2(u - std::floor(u), v - std::floor(v));
  };
  const glm::vec2 first = texelFraction({0, 0, 0});
  for (const Vec3& c : {Vec3(0.013f, 0, 0.02f), Vec3(7.31f, 0, -3.7f), Vec3(120.5f, 2, 77.25f)}) {
    const glm::vec2 f = texelFraction(c);
    // Fractions wrap at a texel's edge: 0.995 and 0.005 differ by 0.99 but lie only 0.01 apart,
    // hence the smaller of the two distances.
    EXPECT_NEAR(glm::min(std::fabs(f.x - first.x), 1 - std::fabs(f.x - first.x)), 0, 0.02f);
    EXPECT_NEAR(glm::min(std::fabs(f.y - first.y), 1 - std::fabs(f.y - first.y)), 0, 0.02f);
  }
  // The covered area is where it was asked for: its centre is inside the map.
  const glm::vec4 mid = sunMatrix(sun, {50, 0, 50}, radius, size) * glm::vec4(50, 0, 50, 1);
  EXPECT_LT(std::fabs(mid.x), 0.01f);
  EXPECT_LT(std::fabs(mid.z), 1.0f);
}

TEST(SurfaceTexturesTest, EachSurfaceKeepsItsMaterialsColourOnAverageAndTiles) {
  EXPECT_EQ(surfaceLayer(""), 0);
  EXPECT_EQ(surfaceLayer("lava"), 0);
  std::vector<double> contrast;
  for (const char* name : kSurfaceNames) {
    SCOPED_TRACE(name);
    const int size = 64;
    const auto px = surfacePixels(surfaceLayer(name), size);
    // seam adds up 64 pairs, one per row, and inner 64 * 63 = 4032, so each needs its own divisor
    // below.
    double sum = 0, sq = 0, seam = 0, inner = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const double g = px[(y * size + x) * 4 + 1];
        sum += g;
        sq += g * g;
        // The modulo pairs the last column with the first: at x = 63 the neighbour is column 0.
        const double right = px[(y * size + (x + 1) % size) * 4 + 1];
        (x == size - 1 ? seam : inner) += std::fabs(g - right);
      }
    const double mean = sum / (size * size);
    EXPECT_NEAR(mean, 128, 14) << "the material's colour stays the average";
    // Standard deviation as the root of mean square minus squared mean. A flat grey would pass the
    // average check but gives 0 here.
    contrast.push_back(std::sqrt(sq / (size * size) - mean * mean));
    EXPECT_GT(contrast.back(), 2);
    // Across the wrap no sharper than inside: the texture tiles without a seam.
    EXPECT_LT(seam / size, 3 * inner / (size * (size - 1)) + 2);
  }
}

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

TEST(FramePacerTest, DeadlinesStepWholePeriodsWithoutDrift) {
  FramePacer pacer{milliseconds(16)};
  const Clock::time_point start{};
  pacer.reset(start);
  Clock::time_point now = start, deadline{};
  // Work of varying length, each sleep overshooting by 0.7 ms: the deadlines never move off the grid.
  for (int frame = 1; frame <= 600; ++frame) {
    // Even 9 ms of work plus the 0.7 ms overshoot stays under the 16 ms period, so no frame here
    // counts as late.
    now += milliseconds(frame % 3 == 0 ? 9 : 4);
    deadline = pacer.next(now);
    EXPECT_EQ(deadline - start, milliseconds(16) * frame);
    now = std::max(now, deadline) + std::chrono::microseconds(700);
  }
  // A stall of several frames starts over from its end instead of rushing to catch up.
  now += milliseconds(100);
  deadline = pacer.next(now);
  EXPECT_EQ(deadline, now);
  // The new grid starts at the late call itself: 3 ms of work still gives a deadline 16 ms after
  // that call, not 19.
  EXPECT_EQ(pacer.next(now + milliseconds(3)), now + milliseconds(16));
}

TEST(FramePacerTest, TrustsTheDisplaysSyncOnlyWhenItWaits) {
  struct Case {
    milliseconds interval;
    bool syncPaces;
  };
  for (const Case& c : {Case{milliseconds(2), false}, Case{milliseconds(16), true}, Case{milliseconds(40), true}}) {
    FramePacer pacer;
    // The decision falls on the 30th observation. Intervals of 2 ms against a 16 ms period mean
    // the display does not hold frames back; 40 ms, though slower than asked, still counts as
    // waiting.
    for (int i = 0; i < 29; ++i) pacer.observeUnpaced(c.interval, milliseconds(16));
    EXPECT_TRUE(pacer.deciding());
    pacer.observeUnpaced(c.interval, milliseconds(16));
    EXPECT_FALSE(pacer.deciding());
    EXPECT_EQ(pacer.syncPaces(), c.syncPaces) << c.interval.count() << " ms";
  }
}

}  // namespace

namespace {

// The ground's detail is mipmapped on the CPU (off the window's thread): every level keeps each layer's mean and
// layers never bleed into each other.
TEST(SurfaceTexturesTest, MipChainHalvesToOneTexelKeepingEachLayersMean) {
  const int size = 8, layers = 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(size * size * layers * 4));
  for (int l = 0; l < layers; ++l)
    for (int i = 0; i < size * size; ++i)
      for (int c = 0; c < 4; ++c)
        pixels[static_cast<size_t>(((l * size * size) + i) * 4 + c)] =
            static_cast<uint8_t>(l == 0 ? (i % 2 ? 200 : 100) : 40 + c);
  const auto levels = mipChain(pixels, size, layers);
  ASSERT_EQ(levels.size(), 4u) << "8, 4, 2, 1";
  for (size_t i = 0; i < levels.size(); ++i) {
    const int side = size >> i;
    ASSERT_EQ(levels[i].size(), static_cast<size_t>(side * side * layers * 4));
  }
  const auto& last = levels.back();
  EXPECT_EQ(last[0], 150) << "the first layer's checker averages out";
  for (int c = 0; c < 4; ++c) EXPECT_EQ(last[static_cast<size_t>(4 + c)], 40 + c) << "the second layer is its own";
}

}  // namespace
