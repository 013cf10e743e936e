#include "content/levels/animals/AnimalModeBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/Camera.h"
#include "packages/animal/AnimalInput.h"
#include "packages/animal/WalkCamera.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

void buildAnimalMode(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& hint = ui::panel(e, nullptr, "AnimalText", {200, 60, 400, 50}, kDialog, 45);
  ui::label(e, &hint, "AnimalHint", "hud.animal_hint", {210, 65, 380, 40});
  hint.setActive(false);
  gc.Animaltext = &hint;

  // The animal's own controls; the game shows them while the player walks the animal. They sit above the
  // driving controls, so a tap where both are drawn walks the animal.
  Object& pad = e.createObject("AnimalControls");
  struct Pad {
    const char* name;
    const char* term;
    UIRect rect;
    animal::AnimalControlKind kind;
  };
  for (const Pad& p : {Pad{"AnimalLeft", "animal.left", {10, 380, 90, 90}, animal::AnimalControlKind::Left},
                       Pad{"AnimalRight", "animal.right", {110, 380, 90, 90}, animal::AnimalControlKind::Right},
                       Pad{"AnimalForward", "animal.forward", {690, 300, 100, 80}, animal::AnimalControlKind::Forward},
                       Pad{"AnimalBack", "animal.back", {690, 390, 100, 80}, animal::AnimalControlKind::Back},
                       Pad{"AnimalRun", "animal.run", {580, 390, 100, 80}, animal::AnimalControlKind::Run}}) {
    Object& o = ui::panel(e, &pad, p.name, p.rect, {0.95f, 0.85f, 0.55f, 0.4f}, 12);
    ui::label(e, &o, "Label", p.term, p.rect, 16);
    o.addComponent<animal::AnimalInputControl>(p.kind);
  }
  ui::button(
      e, &pad, "AnimalPauseButton", "hud.pause", {10, 40, 80, 36}, [g] { g->animalPauseGame(); }, 12);
  pad.setActive(false);
  gc.AnimalController = &pad;

  // Drawn instead of the vehicle's camera while it is active (levels that start on the animal).
  Object& animalCam = e.createObject("AnimalCamera");
  animalCam.addComponent<Camera>().depth = 1;
  animalCam.addComponent<vehicle::ChaseCamera>();
  animalCam.setActive(b.level.mode != LevelMode::onlyTruck);
  gc.AnimalCamera = &animalCam;

  // Over whichever camera follows the animal: the whole animal from behind, and a short move at each hand-over.
  Object& walkView = e.createObject("WalkCamera");
  auto& view = walkView.addComponent<Camera>();
  view.depth = 4;  // over the truck's and the animal's chase cameras, under the cutscenes'
  view.setEnabled(false);
  walkView.addComponent<animal::WalkCamera>();
}

}  // namespace wh
