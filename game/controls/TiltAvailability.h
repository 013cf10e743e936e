#pragma once
// On the control dialog's tilt button: tilt is offered only where the device has a tilt sensor. Without one the
// button is greyed (a tap on it does nothing) and `reason` says why.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class TiltAvailability : public Component {
 public:
  /// The text saying there is no tilt sensor; shown while the button is greyed.
  ObjectRef reason;

  /// The dialog opens: the button as the device is now.
  void OnEnable() override;
  /// A sensor may come or go while the dialog is open.
  void Update() override;

 private:
  void refresh();
};

}  // namespace wh
