#include "game/vehicle/scrollBarCC.h"

#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "packages/vehicle/GearButton.h"

namespace wh {

scrollBarCC::scrollBarCC() {
  bindMethod("colorChange", [this] { colorChange(); });
  bindMethod("invokeGearBox", [this] { invokeGearBox(); });
  bindMethod("reinvokeGearBox", [this] { reinvokeGearBox(); });
}

void scrollBarCC::Start() {
  gearScrollBar = gameObject().getComponent<Scrollbar>();
  colorChange();
  invoke("invokeGearBox", 1.0);
}

void scrollBarCC::colorChange() {
  const float v = gearScrollBar->value();
  if (v == 0.0f)
    option = 0;
  else if (v == 0.5f)
    option = 1;
  else if (v == 1.0f)
    option = 2;
  gearSlider->color = option == 0 ? color3 : option == 1 ? color2 : color1;
}

void scrollBarCC::invokeGearBox() {
  vehicle::GearButton& button = *parentScript;
  Scrollbar& lever = *gearScrollBar;
  // The gear button reads position 1 from 0.1, a value between the lever's steps: a snapping lever would store
  // it as 0 and start the vehicle in position 0, so the steps are lifted while the button reads it.
  struct Restore {
    Scrollbar& lever;
    bool& engaging;
    int steps;
    ~Restore() {
      lever.numberOfSteps = steps;
      engaging = false;
    }
  } restore{lever, engaging_, lever.numberOfSteps};
  engaging_ = true;
  lever.numberOfSteps = 0;
  lever.setValue(0.1f);
  button.changeGear();
  lever.numberOfSteps = restore.steps;
  lever.setValue(0.0f);
}

void scrollBarCC::reinvokeGearBox() {}

}  // namespace wh
