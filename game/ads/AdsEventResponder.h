#pragma once
// Reward events of the ad flow, bound in the scene. Nothing in the game raises them yet.
#include "engine/Component.h"
#include "engine/ui/UI.h"

namespace wh {

class AdsEventResponder : public Component {
 public:
  UIEvent<> OnRewardGranted;
  UIEvent<> OnRewardSkipped;
  UIEvent<> OnRewardUnavailable;
};

}  // namespace wh
