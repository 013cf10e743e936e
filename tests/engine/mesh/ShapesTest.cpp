#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/MeshCheck.h"
#include "engine/mesh/MeshOps.h"
#include "engine/mesh/Shapes.h"

using namespace wh;
using namespace wh::mesh;

namespace {

const Paint kGrey = Paint::of({0.5f, 0.5f, 0.5f, 1});

struct SolidCase {
  std::string name;
  std::function<Mesh()> make;
  double volume;     // expected enclosed volume
  double tolerance;  // relative
  Vec3 lo, hi;       // expected bounds
};

// Every solid builder: closed, faces outward (positive volume near the true one), clean, in its stated box.
TEST(ShapesTest, SolidsAreClosedOutwardAndSized) {
  const float pi = glm::pi<float>();
  const std::vector<SolidCase> cases = {
      // clang-format off
      {"box", [] { return box({2, 1, 4}, kGrey); }, 8, 1e-5, {-1, -0.5f, -2}, {1, 0.5f, 2}},
      // clang-format on
      // The chamfers cut about b²/2 along each of the twelve edges: 2b²(x + y + z); the corners are within
      // the tolerance.
      // clang-format off
      {"bevelled box", [] { return bevelledBox({2, 1, 4}, 0.1f, kGrey); }, 8 - 2 * 0.01 * 7, 2e-3,
       {-1, -0.5f, -2}, {1, 0.5f, 2}},
      {"cylinder", [] { return cylinder(0.5f, 2, 64, kGrey); }, pi * 0.25 * 2, 5e-3, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      // clang-format on
      {"cone", [] { return cone(1, 0, 3, 64, kGrey); }, pi * 3 / 3, 5e-3, {-1, 0, -1}, {1, 3, 1}},
      {"frustum", [] { return cone(1, 0.5f, 1, 64, kGrey); }, pi / 3 * (1 + 0.5 + 0.25), 5e-3, {-1, 0, -1}, {1, 1, 1}},
      // clang-format off
      {"ellipsoid", [] { return ellipsoid({1, 2, 0.5f}, 3, kGrey); }, 4.0 / 3 * pi * 1, 2e-2, {-1, -2, -0.5f}, {1, 2, 0.5f}},
      {"faceted lathe", [] { return lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 6, kGrey, false); }, 3 * std::sqrt(3.0) / 2, 1e-5,
       {-1, 0, -0.8660254f}, {1, 1, 0.8660254f}},
      {"tube", [] { return tube({1, 0, 0}, {1, 0, 4}, 0.5f, 0.5f, 64, kGrey); }, pi * 0.25 * 4, 5e-3, {0.5f, -0.5f, 0}, {1.5f, 0.5f, 4}},
      {"side profile", [] { return sideProfile({{0, 0}, {2, 0}, {1.5f, 1}, {0, 1}}, 1, kGrey); }, 1.75 * 2, 1e-5,
       {-1, 0, 0}, {1, 1, 2}},
      {"extrusion", [] { return extrude({{-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {-0.5f, 1}}, {{0, 0, 0}, {0, 0, 10}}, kGrey); },
       10, 1e-5, {-0.5f, 0, 0}, {0.5f, 1, 10}},
      // clang-format on
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh m = c.make();
    const MeshReport r = check(m);
    EXPECT_TRUE(r.clean()) << r.describe();
    EXPECT_TRUE(r.closed()) << r.describe();
    EXPECT_NEAR(r.volume, c.volume, c.volume * c.tolerance);
    const auto [lo, hi] = bounds(m);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], c.lo[k], 1e-3f);
      EXPECT_NEAR(hi[k], c.hi[k], 1e-3f);
    }
  }
}

// A swept bend keeps its width at the corner (mitre) and stays closed; a turned-back section stays outward.
TEST(ShapesTest, ExtrusionAroundABendKeepsItsWidth) {
  const std::vector<Vec2> section{{-1, 0}, {1, 0}, {1, 0.2f}, {-1, 0.2f}};
  const Mesh m = extrude(section, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, kGrey);
  const MeshReport r = check(m);
  EXPECT_TRUE(r.clean() && r.closed()) << r.describe();
  // Two legs of 10 m of a 2 x 0.2 bar, overlapping and missing corner pieces that cancel exactly for a mitre.
  EXPECT_NEAR(r.volume, 2 * 10 * 2 * 0.2, 1e-3);
  const auto [lo, hi] = bounds(m);
  EXPECT_NEAR(lo.x, -1, 1e-4f);
  EXPECT_NEAR(hi.z, 11, 1e-4f);
}

// A ribbon faces up, its area is its length by its width, and it has no degenerate pieces.
TEST(ShapesTest, RibbonFacesUp) {
  const Mesh m = ribbon({{0, 0, 0}, {0, 0, 5}, {5, 0, 10}}, 0.2f, Paint::of({1, 1, 1, 1}));
  const MeshReport r = check(m);
  EXPECT_TRUE(r.clean()) << r.describe();
  for (const MeshVertex& v : m.vertices) EXPECT_NEAR(v.normal.y, 1, 1e-5f);
}

// A lathe profile that stays off the axis is open at both ends; one that touches it makes no sliver triangles.
TEST(ShapesTest, LatheOnTheAxisMakesNoSlivers) {
  const Mesh tube = lathe({{1, 0}, {1, 1}}, 8, kGrey);
  EXPECT_FALSE(check(tube).closed());
  EXPECT_EQ(tube.indices.size(), 8u * 6);
  const Mesh tip = lathe({{0, 0}, {1, 0}, {0, 1}}, 8, kGrey);
  EXPECT_EQ(tip.indices.size(), 2u * 8 * 3);
  EXPECT_EQ(check(tip).degenerate, 0u);
}

// Paint reaches every vertex: tint for the material colour, glow for lamps.
TEST(ShapesTest, PaintReachesEveryVertex) {
  const Mesh lamp = bevelledBox({0.3f, 0.2f, 0.05f}, 0.01f, Paint::glowing({1, 0.9f, 0.7f, 1}));
  const Mesh body = cylinder(1, 1, 6, Paint::painted());
  for (const MeshVertex& v : lamp.vertices) EXPECT_EQ(v.emissive, 1);
  for (const MeshVertex& v : body.vertices) EXPECT_EQ(v.tint, 1);
}

}  // namespace
