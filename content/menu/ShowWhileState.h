#pragma once
// A control that shows only in one state of its menu (the showroom's view toggle, which lives outside the screen
// it hides).
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Keeps `target` active exactly while `shown` says so; the component sits on an object that stays active.
class ShowWhileState : public Component {
 public:
  ObjectRef target;
  std::function<bool()> shown;
  /// Follows the menu after its Update has changed screens for the frame.
  void LateUpdate() override;
};

}  // namespace wh
