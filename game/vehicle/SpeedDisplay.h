#pragma once
// The dashboard's speedometer: the player's speed over the ground in whole km/h.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;

class SpeedDisplay : public Component {
 public:
  static constexpr bool displayOnly = true;
  /// The level controller: its `carController` is the vehicle measured (none yet: 0).
  Ref<GameControllerScript> controller;
  /// Where the number goes.
  Ref<Text> value;

  /// Writes the speed when its whole number changes.
  void Update() override;

 private:
  int shown_ = -1;  ///< the number on the text now
};

}  // namespace wh
