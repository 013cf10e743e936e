#include "app/lib/autopilot/GearLeverTask.h"

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/GearButton.h"

namespace wh::autopilot {

namespace {
// The lever a finger can reach now, or nullptr (hidden while the animal is led, covered by a dialog).
const Scrollbar* reachableLever(Engine& e) {
  const auto drawn = drawnElements(e);
  for (UIElement* el : drawn)
    if (auto* bar = dynamic_cast<Scrollbar*>(el); bar && bar->interactable &&
                                                  bar->gameObject().getComponent<vehicle::GearButton>() &&
                                                  hitAt(drawn, centre(bar->rect)).control == bar)
      return bar;
  return nullptr;
}
}  // namespace

bool GearLeverTask::applies(Autopilot& pilot) {
  // A glance twice a second, as at the tutorial's panels.
  if (pilot.engine().time().frameCount % 25 != 0 || !pilot.canTap()) return false;
  const auto v = pilot.vehicle();
  return v && v->car->gearPosition() != vehicle::GearPosition::Drive && reachableLever(pilot.engine());
}

void GearLeverTask::step(Autopilot& pilot) {
  pilot.setPhase("putting the gear lever in Drive");
  pilot.press(false, true, false, false);
  // The lever has three steps, Low at the bottom, Drive in the middle, Reverse at the top: a tap at its middle
  // moves the handle there from either end.
  const Vec2 middle = centre(reachableLever(pilot.engine())->rect);
  pilot.swipe(middle, middle);
}

}  // namespace wh::autopilot
