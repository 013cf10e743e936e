#include "game/ads/AdsERInGame.h"

#include "engine/PlayerPrefs.h"

namespace wh {

void AdsERInGame::Start() {
  OnRewardGranted.addListener([this] { AdSuccess(); });
}

void AdsERInGame::AdSuccess() {
  // The kind is checked, but neither a "FreeCoins" reward nor any other one pays anything here.
  const bool freeCoins = PlayerPrefs::GetString("Reward") == "FreeCoins";
  (void)freeCoins;
}

}  // namespace wh
