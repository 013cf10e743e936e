/*
 * Switches a renderer between two sets of shared materials by index and checks which material
 * objects it ends up holding. The first entry of the chosen set goes to material and the rest to
 * materials.
 */
#include "game/vehicle/carInterior.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;

namespace {

MaterialRef glass(const std::string& name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  return m;
}

struct CarInterior : ::testing::Test {
  Engine engine;
  Object& windows = engine.createObject("Windows");
  Renderer& rend = windows.addComponent<Renderer>();
  carInterior& ci = windows.addComponent<carInterior>();
  MaterialRef original = glass("original");
  MaterialRef outside = glass("outside"), inside = glass("inside"), insideFrame = glass("inside frame");

  CarInterior() {
    rend.material = original;
    ci.rend = &rend;
    ci.glassMaterial_0 = {outside};
    ci.glassMaterial_1 = {inside, insideFrame};
  }
};

TEST_F(CarInterior, IndexChoosesTheSharedSet) {
  ci.index = 1;
  ci.toggleMaterial();
  EXPECT_EQ(rend.material, inside);  // the same material, not a copy
  EXPECT_EQ(rend.materials, std::vector<MaterialRef>{insideFrame});
  EXPECT_EQ(ci.index, 1);
  ci.index = 0;
  // Calls the method by its name, and the result tells that the name was found.
  EXPECT_TRUE(ci.callMethod("toggleMaterial"));
  EXPECT_EQ(rend.material, outside);
  // Set 0 has a single entry, so the frame material left by set 1 must be cleared.
  EXPECT_TRUE(rend.materials.empty());
}

TEST_F(CarInterior, UnknownIndexOrEmptySetLeavesTheWindows) {
  ci.index = 2;
  ci.toggleMaterial();
  EXPECT_EQ(rend.material, original);
  ci.index = -1;
  ci.toggleMaterial();
  EXPECT_EQ(rend.material, original);
  // An empty set has no first entry to assign, so the call has to end before it uses the renderer.
  ci.glassMaterial_1.clear();
  ci.index = 1;
  ci.rend.reset();  // not even looked at
  ci.toggleMaterial();
  EXPECT_EQ(rend.material, original);
  EXPECT_EQ(ci.index, 1);
}

}  // namespace
