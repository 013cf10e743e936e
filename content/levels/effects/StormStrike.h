#pragma once
// Where the storm's bolt comes down, and the jolt of a close one.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class CameraShake;

/// On the storm's flash: each time the flash comes on, its bolt comes down ahead of the view the player sees,
/// 30 to 330 m off, and a strike within 180 m shakes the player's view a little, the closer the stronger. Thunder
/// never costs score; the player's camera-shake switch holds for it as for any shake.
class StormStrike : public Component {
 public:
  ObjectRef bolt;
  /// The view's shake, riding on the chase camera.
  Ref<CameraShake> shake;
  /// Ground distance in metres from the view to the last strike; -1 before the first.
  float lastDistance = -1;
  void OnEnable() override;
};

}  // namespace wh
