// The colour-blind-safe marker palette keeps every kind of marker apart under each colour-vision deficiency,
// and every kind has a shape of its own.
#include "game/access/MarkerPalette.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "content/levels/access/MarkerSymbols.h"
#include "tests/support/ColourVision.h"

using namespace wh;
using namespace wh::test;
using access::MarkerKind;

namespace {

// Far more than a just-noticeable difference (2.3): two markers seen side by side at a distance must not be
// mistaken for one another.
constexpr float kMinimumDifference = 20;

TEST(MarkerPalette, EveryTwoKindsStayApartUnderEachDeficiency) {
  for (Vision v : kVisions)
    for (size_t i = 0; i < access::kMarkerKinds.size(); ++i)
      for (size_t j = i + 1; j < access::kMarkerKinds.size(); ++j) {
        const MarkerKind a = access::kMarkerKinds[i], b = access::kMarkerKinds[j];
        const float d = deltaE(simulate(access::markerColor(a, true), v), simulate(access::markerColor(b, true), v));
        EXPECT_GE(d, kMinimumDifference) << access::markerName(a) << " and " << access::markerName(b) << " under "
                                         << visionName(v);
      }
}

TEST(MarkerPalette, TheSimulationMergesWhatADeficiencyMerges) {
  // The check above means something only if the simulation does lose colours: a red and an olive green come
  // close for a protanope and a deuteranope, a blue and a teal for a tritanope.
  const Color red{0.9f, 0.3f, 0.2f, 1}, green{0.55f, 0.55f, 0.25f, 1};
  EXPECT_GT(deltaE(red, green), 40);
  EXPECT_LT(deltaE(simulate(red, Vision::Protanopia), simulate(green, Vision::Protanopia)), 20);
  EXPECT_LT(deltaE(simulate(red, Vision::Deuteranopia), simulate(green, Vision::Deuteranopia)), 20);
  const Color blue{0.2f, 0.45f, 0.85f, 1}, teal{0.1f, 0.6f, 0.55f, 1};
  EXPECT_LT(deltaE(simulate(blue, Vision::Tritanopia), simulate(teal, Vision::Tritanopia)), deltaE(blue, teal) * 0.6f);
}

// What tells shapes apart without their colour: the proportions of their bounds, and how many faces they have.
struct Outline {
  Vec3 proportions;  // extent along x, y, z over the largest extent
  size_t triangles;
};

Outline outline(const Mesh& m) {
  Vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  const Vec3 ext = hi - lo;
  return {ext / std::max({ext.x, ext.y, ext.z}), m.indices.size() / 3};
}

TEST(MarkerPalette, EveryKindHasAShapeOfItsOwn) {
  for (size_t i = 0; i < access::kMarkerKinds.size(); ++i) {
    const MarkerKind a = access::kMarkerKinds[i];
    const MeshRef ma = markerSymbol(a);
    ASSERT_TRUE(ma && !ma->vertices.empty()) << access::markerName(a);
    for (size_t j = i + 1; j < access::kMarkerKinds.size(); ++j) {
      const MarkerKind b = access::kMarkerKinds[j];
      const Outline oa = outline(*ma), ob = outline(*markerSymbol(b));
      const float proportions = glm::distance(oa.proportions, ob.proportions);
      EXPECT_TRUE(proportions > 0.15f || oa.triangles != ob.triangles)
          << access::markerName(a) << " and " << access::markerName(b) << " have the same outline";
      EXPECT_NE(ma->name, markerSymbol(b)->name);
    }
  }
}

}  // namespace
