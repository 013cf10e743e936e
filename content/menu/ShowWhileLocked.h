#pragma once
// A lock picture that follows its button: shown while the button cannot be tapped.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// Shows its object's UI elements only while `button` is not interactable (a locked level entry).
class ShowWhileLocked : public Component {
 public:
  /// The button whose lock this is.
  Ref<Button> button;
  /// Follows the button after the menu has set the entries for the frame.
  void LateUpdate() override;
};

}  // namespace wh
