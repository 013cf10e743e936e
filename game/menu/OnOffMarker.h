#pragma once
// Shows whether a stored on/off switch ("Sound", "Music": 0 = on, anything else off) is on: one of two markers.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/PrefKeys.h"

namespace wh {

class OnOffMarker : public Component {
 public:
  /// The stored switch shown.
  const prefs::IntKey* key = nullptr;
  /// Shown while the switch is on, and while it is off.
  ObjectRef on, off;

  /// Shows the stored state each time the switch comes into view.
  void OnEnable() override;
  /// Shows the stored state now (after a press).
  void refresh();
};

}  // namespace wh
