// Every vehicle carries the same caged animals in the same order and the tagged parts the hand-over looks up.
#include <gtest/gtest.h>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/Render.h"
#include "game/mission/AnimalsOpenInLevels.h"

using namespace wh;

TEST(CageCarrier, EveryTemplateCarriesSixCagedAnimalsAndTheTaggedParts) {
  const std::vector<std::string> order = {"Caged Lion",  "Caged Zebra", "Caged Elephant",
                                          "Caged Horse", "Caged Bear",  "Caged Hippo"};
  const auto templates = vehicleTemplates();
  for (size_t v = 0; v < templates.size(); ++v) {
    // A new engine for each template: the tag lookups below search the whole engine, so a vehicle
    // left from an earlier round could answer for this one.
    Engine engine;
    Object& root = engine.instantiate(templates[v], {0, 1, 0}, identityQuat());
    auto* cages = root.getComponent<AnimalsOpenInLevels>();
    ASSERT_NE(cages, nullptr);
    ASSERT_EQ(cages->allAnimals.size(), order.size()) << "vehicle " << v;
    Object* group = engine.findWithTag("trailerAnimals");
    ASSERT_NE(group, nullptr) << "vehicle " << v;
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(cages->allAnimals[i]->name(), order[i]) << "vehicle " << v;
      // Compares pointers, not names: child i of the tagged group must be the very object in slot
      // i of allAnimals, so an index into one serves for the other.
      EXPECT_EQ(group->children()[i], cages->allAnimals[i].get()) << "children in allAnimals order";
      EXPECT_FALSE(cages->allAnimals[i]->activeSelf());
    }
    Object* gate = engine.findWithTag("CageGate");
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(gate->getComponent<Animator>(), nullptr);
    Object* path = engine.findWithTag("path");
    ASSERT_NE(path, nullptr);
    // Stops the test here when there are no children, as front() on an empty list is undefined.
    ASSERT_FALSE(path->children().empty());
    EXPECT_FALSE(path->children().front()->activeSelf()) << "the guide shows only when a level asks";
    EXPECT_NE(engine.findWithTag("Truckmap"), nullptr);
    // The load point hangs either from the root or from the trailer, and findChild() takes the
    // path from the root; the check fails only when both lookups give null.
    EXPECT_NE(root.findChild("LoadPoint") ? root.findChild("LoadPoint") : root.findChild("Trailer/LoadPoint"), nullptr);
    // A trailer vehicle carries the cages on the trailer, every other one on its own bed.
    const bool onTrailer = root.findChild("Trailer") != nullptr;
    EXPECT_EQ(group->parent()->name(), onTrailer ? "Trailer" : root.name()) << "vehicle " << v;
  }
}
