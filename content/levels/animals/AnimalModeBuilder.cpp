#include "content/levels/animals/AnimalModeBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

void buildAnimalMode(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Object& hint = ui::panel(e, nullptr, "AnimalText", {200, 60, 400, 50}, kDialog, 45);
  ui::label(e, &hint, "AnimalHint", "hud.animal_hint", {210, 65, 380, 40});
  hint.setActive(false);
  gc.Animaltext = &hint;
  Object& animalControls = e.createObject("AnimalControls");
  animalControls.setActive(false);
  gc.AnimalController = &animalControls;
  Object& animalCam = e.createObject("AnimalCamera");
  animalCam.addComponent<vehicle::ChaseCamera>();
  animalCam.setActive(false);
  gc.AnimalCamera = &animalCam;
}

}  // namespace wh
