#pragma once
// The dashboard gear button: reads the gear lever (a three-step scrollbar) and sets the car controller's gear
// position, the smallest whole number not below twice the lever's value: 0 Low, up to 0.5 Drive, above Reverse.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {
class Scrollbar;
}

namespace wh::vehicle {

class CarController;

/// Changes gear from the lever's position.
class GearButton : public Component {
 public:
  /// Binds "changeGear".
  GearButton();
  /// The lever; when empty, the scrollbar on this object.
  Ref<Scrollbar> scrollbar;
  /// The vehicle; when empty, the car controller of the object tagged "Player" (or its ancestors).
  Ref<CarController> car;

  /// Gear position for a lever value: ceil(2 * value), within 0..2.
  static int positionFor(float value);
  /// Reads the lever and sets the gear position (bound as "changeGear" for UI events).
  void changeGear();
  /// The position last set, -1 before the first change.
  int gearPosition() const { return position_; }

 private:
  int position_ = -1;
};

}  // namespace wh::vehicle
