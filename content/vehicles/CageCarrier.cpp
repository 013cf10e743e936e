#include "content/vehicles/CageCarrier.h"

#include "content/models/AnimalModels.h"
#include "content/models/PenModels.h"
#include "content/props/GateSwing.h"
#include "engine/Render.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

namespace {
MaterialRef mat(const std::string& name, Color c) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = c;
  return m;
}

Object& part(Engine& e, Object& parent, const std::string& name, Vec3 pos, Vec3 size, const MaterialRef& m) {
  Object& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(pos);
  auto& r = o.addComponent<Renderer>();
  r.size = size;
  r.material = m;
  return o;
}
}  // namespace

void buildCageCarrier(Engine& e, Object& carrier, const CagePlacement& at, AnimalsOpenInLevels& animals) {
  // Appended kinds keep the indices of the earlier ones: levels name their animal by index. Each cage is one
  // mesh, the animal inside it.
  const std::pair<const char*, Color> kinds[kCagedAnimalCount] = {
      {"Caged Lion", {0.85f, 0.65f, 0.25f, 1}},    {"Caged Zebra", {0.95f, 0.95f, 0.95f, 1}},
      {"Caged Elephant", {0.55f, 0.55f, 0.6f, 1}}, {"Caged Horse", {0.45f, 0.3f, 0.15f, 1}},
      {"Caged Bear", {0.32f, 0.2f, 0.1f, 1}},      {"Caged Hippo", {0.5f, 0.42f, 0.45f, 1}}};
  Object& cages = e.createObject("Trailer Animals", &carrier);
  cages.setTag("trailerAnimals");
  cages.transform().setLocalPosition(at.cageAt);
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const auto& [name, colour] = kinds[i];
    Object& cage = part(e, cages, name, {0, 0, 0}, {1.6f, 1.4f, 2.2f}, mat(name, colour));
    cage.getComponent<Renderer>()->mesh = models::cageMesh(models::kAnimals[i]);
    cage.setActive(false);
    animals.allAnimals.push_back(ObjectRef(&cage));
  }

  // The cage's back door, hinged on its left edge; the level and the hand-over work its four parameters.
  Object& gate = e.createObject("Cage Gate", &carrier);
  gate.setTag("CageGate");
  gate.transform().setLocalPosition(at.cageAt + Vec3(-0.8f, -0.7f, -1.15f));
  gate.addComponent<Animator>();
  Object& leaf =
      part(e, gate, "Gate Leaf", {0.8f, 0.7f, 0}, {1.6f, 1.4f, 0.06f}, mat("cage_gate", {0.3f, 0.3f, 0.32f, 1}));
  leaf.getComponent<Renderer>()->mesh = models::cageDoorMesh(1.6f, 1.4f);
  Object& hinge = e.createObject("Hinge", &gate);
  leaf.setParent(&hinge, false);
  auto& swing = gate.addComponent<GateSwing>();
  swing.opening = {"open", "FromCloseToOpen"};
  swing.closing = {"FromOpenToClose"};
  swing.leaf = &hinge;
  swing.openAngle = -100;

  // Where an animal is loaded: on the ground a little behind the carrier's tail.
  Object& load = e.createObject("LoadPoint", &carrier);
  load.transform().setLocalPosition({0, at.groundY, at.rearZ - 1.5f});

  // The guide an animal follows in: its first child is shown by the level and the hand-over.
  Object& path = e.createObject("Guide Path", &carrier);
  path.setTag("path");
  Object& guide = e.createObject("Guide", &path);
  const auto arrow = mat("guide_arrow", {1.0f, 0.8f, 0.1f, 0.8f});
  for (int i = 0; i < 4; ++i)
    part(e, guide, "Guide Arrow", {0, at.groundY + 0.03f, at.rearZ - 1.5f - 2.0f * static_cast<float>(i)},
         {0.6f, 0.03f, 1.0f}, arrow);
  guide.setActive(false);

  // The truck on the minimap while the player walks the animal.
  Object& marker = e.createObject("Truck Map Marker", &carrier);
  marker.setTag("Truckmap");
  marker.addComponent<minimap::MapItem>().color = {0.2f, 0.6f, 1, 1};
}

}  // namespace wh
