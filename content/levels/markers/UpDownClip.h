#pragma once
// Plays the "UpDownAnim" clip of an object's Animation: a slow bob about the height it was placed at.
#include <cstdint>

#include "engine/Component.h"

namespace wh {

class Animation;

/// Moves its object up and down while its Animation plays "UpDownAnim", at that clip's speed.
class UpDownClip : public Component {
 public:
  static constexpr bool displayOnly = true;
  float amplitude = 0.5f;  ///< metres above and below the rest height
  float period = 1.0f;     ///< seconds for one bob at clip speed 1

  void Start() override;
  void Update() override;

 private:
  float restY_ = 0;
  double phase_ = 0;
  const Animation* anim_ = nullptr;  // the object's Animation, once it has one
  // Whether it plays the clip and at what speed, as of its change count `seenChanges_`.
  bool seen_ = false, playing_ = false;
  uint32_t seenChanges_ = 0;
  float speed_ = 1;
};

}  // namespace wh
