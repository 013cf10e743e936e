// With the colour-blind-safe palette stored, a built level's markers take the safe colours and their own
// shapes; with the usual one the level is built exactly as before.
#include "content/levels/access/AccessMarkersBuilder.h"

#include <gtest/gtest.h>

#include "content/levels/access/MarkerSymbols.h"
#include "engine/Render.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "packages/minimap/MiniMap.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using access::MarkerKind;

namespace {

// Builds level 3 under each palette and compares the finished objects with what
// access::markerColor and markerSymbol give for their kind. The palette is a stored preference, so
// a test sets it before loadLevel. Objects are found by the start of their names, and colours of
// see-through parts are compared with their alpha set aside.
class AccessMarkers : public test::LevelFixture {
 protected:
  // rfind with position 0 matches only at the start of the name, so "Checkpoint " with its
  // trailing space takes "Checkpoint 1" but not a name that merely contains the word.
  std::vector<Object*> named(const std::string& prefix) {
    std::vector<Object*> out;
    for (Object* o : engine.liveObjects())
      if (o->name().rfind(prefix, 0) == 0) out.push_back(o);
    return out;
  }
  // Works on its own copy, so the material keeps its alpha: {0.1, 0.9, 0.3, 0.45} compares as
  // {0.1, 0.9, 0.3, 1}.
  static Color opaque(Color c) {
    c.a = 1;
    return c;
  }
};

TEST_F(AccessMarkers, TheUsualPaletteLeavesTheLevelAsItWas) {
  loadLevel(3);
  EXPECT_TRUE(named("MarkerSymbol").empty());
  for (Object* gate : named("Checkpoint ")) {
    const Renderer* r = gate->getComponent<Renderer>();
    EXPECT_EQ(r->material->color, (Color{0.1f, 0.9f, 0.3f, 0.45f}));
    EXPECT_EQ(opaque(r->material->color), access::markerColor(MarkerKind::Checkpoint, false));
  }
  for (Object* p : named("ObjectiveProjector")) EXPECT_FALSE(p->getComponent<Renderer>()->mesh);
}

TEST_F(AccessMarkers, TheSafePaletteGivesEveryMarkerItsColourAndShape) {
  // Stored ahead of loadLevel because the markers are coloured while the level is built.
  store->setInt(prefs::AccessPalette.name, 1);
  loadLevel(3);
  const auto gates = named("Checkpoint ");
  ASSERT_EQ(gates.size(), 4u);
  for (Object* gate : gates) {
    SCOPED_TRACE(gate->name());
    const Renderer* r = gate->getComponent<Renderer>();
    EXPECT_EQ(opaque(r->material->color), access::markerColor(MarkerKind::Checkpoint, true));
    EXPECT_FLOAT_EQ(r->material->color.a, 0.45f) << "the gate stays see-through";
    Object* symbol = gate->findChild("MarkerSymbol");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->getComponent<Renderer>()->mesh, markerSymbol(MarkerKind::Checkpoint));
    EXPECT_EQ(symbol->getComponent<Renderer>()->material->color, access::markerColor(MarkerKind::Checkpoint, true));
    const auto* icon = gate->findChild("MapIcon")->getComponent<minimap::MapItem>();
    EXPECT_EQ(icon->color, access::markerColor(MarkerKind::Checkpoint, true));
  }
  const auto projectors = named("ObjectiveProjector");
  EXPECT_EQ(projectors.size(), 5u) << "one over each gate and one over the bay";
  for (Object* p : projectors) EXPECT_EQ(p->getComponent<Renderer>()->mesh, markerSymbol(MarkerKind::Projector));
  const auto arrows = named("GuideArrow ");
  // Without this an empty list would skip the loop and the test would pass with no arrow looked
  // at.
  ASSERT_FALSE(arrows.empty());
  for (Object* a : arrows) {
    EXPECT_EQ(a->getComponent<Renderer>()->mesh, markerSymbol(MarkerKind::GuideArrow));
    EXPECT_EQ(a->getComponent<Renderer>()->material->color, access::markerColor(MarkerKind::GuideArrow, true));
  }
  const auto bays = named("Destination");
  ASSERT_EQ(bays.size(), 1u);
  Object* bay = bays.front();
  EXPECT_EQ(bay->findChild("MarkerCube")->getComponent<Renderer>()->mesh, markerSymbol(MarkerKind::Bay));
  // Only red, green and blue are compared here; the marking's own alpha is left open.
  EXPECT_EQ(opaque(bay->findChild("BayMarking")->getComponent<Renderer>()->material->color),
            access::markerColor(MarkerKind::Bay, true));
}

}  // namespace
