#include "game/ads/AdsERInGame.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

void AdsERInGame::Start() {
  OnRewardGranted.addListener([this] { AdSuccess(); });
}

void AdsERInGame::AdSuccess() {
  // The kind is checked, but neither a "FreeCoins" reward nor any other one pays anything here.
  const bool freeCoins = prefs::Reward.get() == "FreeCoins";
  (void)freeCoins;
}

}  // namespace wh
