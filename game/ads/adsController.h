#pragma once
// Button handlers that post ad requests to the mailbox keys; the ad component serves them.
#include "engine/Component.h"

namespace wh {

class adsController : public Component {
 public:
  adsController();
  void pauseAd();
  void levelClear();
  void gameOver();
  void rewardVideo();
};

}  // namespace wh
