#include <gtest/gtest.h>

#include <cmath>

#include "content/levels/scenery/RoadLayout.h"
#include "content/levels/scenery/RoadMesh.h"
#include "engine/mesh/MeshCheck.h"

using namespace wh;
using namespace wh::scenery;

namespace {

RoadSpec road(Vec2 a, Vec2 b, float w = 12) { return {a, b, w}; }

// Roads joined end to start make one chain whose bend is rounded: no point of the centre line cuts the corner by
// more than the bend needs, and the line keeps to within the two strips.
TEST(RoadLayout, JoinedRoadsMakeOneChainWithARoundedBend) {
  const std::vector<RoadSpec> roads{road({0, -15}, {0, 125}), road({0, 125}, {30, 200}), road({30, 200}, {30, 275})};
  const RoadLayout L = layoutRoads(roads);
  ASSERT_EQ(L.chains.size(), 1u);
  EXPECT_TRUE(L.junctions.empty());
  const RoadChain& c = L.chains[0];
  EXPECT_GT(c.centre.size(), 8u) << "the bends are curves";
  EXPECT_EQ(c.centre.front(), Vec2(0, -15));
  EXPECT_EQ(c.centre.back(), Vec2(30, 275));
  for (const Vec2& p : c.centre) EXPECT_LT(distanceToRoads(roads, p), -2.0f) << p.x << "," << p.y;
  // Smooth: no turn between neighbouring pieces sharper than 10 degrees.
  for (size_t i = 1; i + 1 < c.centre.size(); ++i) {
    const Vec2 a = glm::normalize(c.centre[i] - c.centre[i - 1]), b = glm::normalize(c.centre[i + 1] - c.centre[i]);
    EXPECT_GT(glm::dot(a, b), std::cos(glm::radians(10.0f)));
  }
}

// Three ends at one point, an end on another road's side, and two roads crossing each make a junction; kerbs
// and lines stop at its edge.
TEST(RoadLayout, JunctionsWhereRoadsMeetOrCross) {
  struct Case {
    const char* name;
    std::vector<RoadSpec> roads;
    Vec2 junction;
  };
  const Case cases[] = {
      {"three ends", {road({0, 0}, {0, 50}), road({0, 50}, {0, 100}), road({0, 50}, {50, 50})}, {0, 50}},
      {"end on a side", {road({0, 0}, {0, 100}), road({0, 50}, {60, 50})}, {0, 50}},
      {"crossing", {road({0, 0}, {0, 100}), road({-50, 50}, {50, 50})}, {0, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoadLayout L = layoutRoads(c.roads);
    ASSERT_EQ(L.junctions.size(), 1u);
    EXPECT_LT(glm::length(L.junctions[0].centre - c.junction), 0.01f);
    EXPECT_GE(L.junctions[0].radius, 6.0f);
    for (const RoadChain& chain : L.chains)
      for (const auto& run : L.outsideJunctions(offsetPath(chain.centre, chain.width / 2), 0.5f))
        for (const Vec2& p : run) EXPECT_GE(glm::length(p - c.junction), L.junctions[0].radius + 0.5f - 1e-3f);
  }
}

// A junction's patch covers the roads where they meet and the corners between them, never the verge across
// from a road ending on another's side (a round patch spilled over it).
TEST(RoadLayout, JunctionPatchKeepsToTheRoads) {
  auto inside = [](const std::vector<Vec2>& loop, Vec2 p) {
    for (size_t i = 0; i < loop.size(); ++i) {
      const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
  };
  const RoadLayout L = layoutRoads({road({0, 0}, {0, 100}), road({0, 50}, {60, 50})});
  ASSERT_EQ(L.junctions.size(), 1u);
  const RoadJunction& j = L.junctions[0];
  const std::vector<Vec2> asphalt = L.junctionOutline(j, 0), gravel = L.junctionOutline(j, 1.5f);
  ASSERT_GE(asphalt.size(), 4u);
  struct Case {
    Vec2 p;
    bool onAsphalt;
  };
  const Case cases[] = {
      {{0, 50}, true},                // the centre
      {{j.radius - 0.5f, 45}, true},  // the side road, near the patch's edge
      {{-5, j.radius + 49}, true},    // the through road
      {{6.5f, 43.5f}, true},          // the corner between the two
      {{-7, 50}, false},              // across from the side road: the through road's verge
      {{-6.5f, 44}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(inside(asphalt, c.p), c.onAsphalt) << c.p.x << "," << c.p.y;
    if (c.onAsphalt) {
      EXPECT_TRUE(inside(gravel, c.p)) << "the gravel lies under the asphalt";
    }
  }
  EXPECT_TRUE(inside(gravel, {-7, 50})) << "the verge's own gravel";
  EXPECT_FALSE(inside(gravel, {-8, 50}));
}

// Offsetting keeps the line parallel through a bend; clipping keeps what lies outside the circles, in order.
TEST(RoadLayout, OffsetAndClip) {
  const std::vector<Vec2> path{{0, 0}, {0, 10}, {10, 10}};
  const std::vector<Vec2> right = offsetPath(path, 1);
  EXPECT_EQ(right[0], Vec2(1, 0));
  EXPECT_NEAR(right[1].x, 1, 1e-5f);
  EXPECT_NEAR(right[1].y, 9, 1e-5f);
  EXPECT_EQ(right[2], Vec2(10, 9));
  RoadLayout L;
  L.junctions.push_back({{0, 5}, 1});
  const auto runs = L.outsideJunctions(path, 0);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].back(), Vec2(0, 4));
  EXPECT_EQ(runs[1].front(), Vec2(0, 6));
  EXPECT_EQ(runs[1].back(), Vec2(10, 10));
  EXPECT_EQ(runs[1].size(), 3u);
}

// The shipped levels' roads: sound meshes, the asphalt under every point of every road's centre line, markings
// on the two-lane roads.
TEST(RoadLayout, ShippedLevelsGetSurfacesAndMarkings) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const LevelData level = loadLevelFile(levelFilePath(n));
    const std::vector<MeshRef> meshes = roadMeshes(layoutRoads(level.roads));
    size_t marking = 0;
    std::vector<std::array<Vec2, 3>> asphalt;
    for (const MeshRef& m : meshes) {
      const mesh::MeshReport r = mesh::check(*m);
      EXPECT_TRUE(r.clean()) << r.describe();
      for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        const MeshVertex& a = m->vertices[m->indices[i]];
        if (a.color == kMarking) ++marking;
        if (a.color == kAsphalt) {
          std::array<Vec2, 3> t;
          for (int k = 0; k < 3; ++k) {
            const Vec3 p = m->vertices[m->indices[i + static_cast<size_t>(k)]].position;
            t[static_cast<size_t>(k)] = {p.x, p.z};
          }
          asphalt.push_back(t);
        }
      }
    }
    EXPECT_GT(marking, 20u);
    auto covered = [&](const Vec2& p) {
      for (const auto& t : asphalt) {
        const float d0 = (t[1].x - t[0].x) * (p.y - t[0].y) - (t[1].y - t[0].y) * (p.x - t[0].x);
        const float d1 = (t[2].x - t[1].x) * (p.y - t[1].y) - (t[2].y - t[1].y) * (p.x - t[1].x);
        const float d2 = (t[0].x - t[2].x) * (p.y - t[2].y) - (t[0].y - t[2].y) * (p.x - t[2].x);
        if ((d0 >= -1e-3f && d1 >= -1e-3f && d2 >= -1e-3f) || (d0 <= 1e-3f && d1 <= 1e-3f && d2 <= 1e-3f)) return true;
      }
      return false;
    };
    for (const RoadSpec& r : level.roads)
      for (float t = 0; t <= 1.0f; t += 0.05f) {
        const Vec2 p = r.from + (r.to - r.from) * t;
        EXPECT_TRUE(covered(p)) << p.x << "," << p.y;
      }
  }
}

}  // namespace
