// The menus show whole vehicles: bodies, cabs, the trailer, the bus, with their wheels in place, on a stage.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/mesh/MeshOps.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// The setup sits in a plain base because the two suites below need different gtest bases, one with
// a parameter and one without.
struct MenuVehiclesBase {
  Engine engine;
  Localization& loc = Localization::instance();
  MenuVehiclesBase() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    loc.reset();
    EXPECT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    registerGameScenes(engine);
  }
  ~MenuVehiclesBase() { loc.reset(); }
  // True only for an active object with a visible renderer and a mesh that has vertices. Null
  // gives false, so the result of findChild can be passed straight in.
  static bool drawn(const Object* o) {
    const Renderer* r = o ? o->getComponent<Renderer>() : nullptr;
    return r && r->mesh && r->visible && o->activeInHierarchy() && !r->mesh->vertices.empty();
  }
};

struct MenuVehiclesTest : MenuVehiclesBase, ::testing::TestWithParam<int> {};
struct PaintBusTest : MenuVehiclesBase, ::testing::Test {};

TEST_P(MenuVehiclesTest, VehiclesOnShowAreWholeAndStandOnTheStage) {
  engine.loadSceneNow(GetParam());
  engine.step(0.02);
  int shown = 0;
  for (Object* o : engine.liveObjects()) {
    auto* car = o->getComponent<vehicle::CarController>();
    // The menu holds more vehicles than it shows; inactive ones are skipped.
    if (!car || !o->activeInHierarchy()) continue;
    SCOPED_TRACE(o->name());
    ++shown;
    for (const char* part : {"Cab", "Bed", "Chassis", "Windows"}) EXPECT_TRUE(drawn(o->findChild(part))) << part;
    if (Object* t = o->findChild("Trailer")) {
      EXPECT_TRUE(drawn(t->findChild("TrailerShell")));
    }
    // Starts far above any wheel and ends at the lowest tyre bottom: a wheel centred at 0.5 with
    // radius 0.5 brings it to 0.
    float lowest = 1e9f;
    for (const vehicle::Wheel& w : car->wheels) {
      EXPECT_TRUE(drawn(w.object->findChild("Tyre/TyreMesh"))) << w.object->name();
      lowest = std::min(lowest, w.object->transform().position().y - w.radius);
    }
    // On the stage's floor, not sunk into it nor floating above it.
    bool onStage = false;
    // Any one stage will do, if the vehicle is within 2 m of its centre across the ground and the
    // wheels within 5 cm of its top. The top is the mesh's local upper bound plus the object's
    // height, which holds for a stage that is neither scaled nor tilted. With a top at 0.20,
    // wheels at 0.23 pass and at 0.26 fail.
    for (Object* s : engine.liveObjects()) {
      const Renderer* r = s->getComponent<Renderer>();
      if (!r || !r->mesh || r->mesh->name != "stage") continue;
      const Vec3 at = s->transform().position();
      const float top = at.y + mesh::bounds(*r->mesh).second.y;
      const Vec3 d = o->transform().position() - at;
      if (std::hypot(d.x, d.z) < 2 && std::fabs(lowest - top) < 0.05f) onStage = true;
    }
    EXPECT_TRUE(onStage);
  }
  // Without this, a scene that shows no vehicle would pass with nothing checked.
  EXPECT_GE(shown, 1);
}

// The parameter is the build index, so the test runs once for each menu.
INSTANTIATE_TEST_SUITE_P(Menus, MenuVehiclesTest, ::testing::Values(SceneIndex::MainMenu, SceneIndex::MainMenu1));

// The second menu's paint bus is the city bus's model: five paintable parts, its glass and its six wheels.
TEST_F(PaintBusTest, PaintBusIsTheWholeBus) {
  engine.loadSceneNow(SceneIndex::MainMenu1);
  engine.step(0.02);
  Object* bus = engine.find("PaintBus");
  ASSERT_NE(bus, nullptr);
  for (const char* part : {"BusBody", "BusRoof", "BusStripe", "BusFront", "BusRear", "BusWindscreen"})
    EXPECT_TRUE(drawn(bus->findChild(part))) << part;
  int wheels = 0;
  for (Object* c : bus->children())
    if (c->name() == "BusWheel" && drawn(c)) ++wheels;
  EXPECT_EQ(wheels, 6);
  // On its stage: the wheels' lowest point on the stage's floor.
  Object* stage = engine.find("PaintBusStage");
  ASSERT_NE(stage, nullptr);
  // The mesh's local bound is used as a world height, so the stage object has to sit at height 0.
  const float floor = mesh::bounds(*stage->getComponent<Renderer>()->mesh).second.y;
  for (Object* c : bus->children())
    if (c->name() == "BusWheel") {
      // The wheel's centre less 0.5 is its lowest point, held to within 5 cm of the floor.
      EXPECT_NEAR(c->transform().position().y - 0.5f, floor, 0.05f);
    }
}

}  // namespace
