#pragma once
// In-level responder: listens for granted rewards and checks the reward kind.
#include "game/ads/AdsEventResponder.h"

namespace wh {

class AdsERInGame : public AdsEventResponder {
 public:
  void Start() override;
  void AdSuccess();
};

}  // namespace wh
