/*
 * Binds four method names to handlers that each write 1 to their own stored key.
 * AdsManager::Update polls these keys and resets them, so repeated presses before a poll count as
 * one request.
 */
#include "game/ads/adsController.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

adsController::adsController() {
  bindMethod("pauseAd", [this] { pauseAd(); });
  bindMethod("levelClear", [this] { levelClear(); });
  bindMethod("gameOver", [this] { gameOver(); });
  bindMethod("rewardVideo", [this] { rewardVideo(); });
}

void adsController::pauseAd() { prefs::AdssPause.set(1); }
void adsController::levelClear() { prefs::AdssClear.set(1); }
void adsController::gameOver() { prefs::AdssGameOver.set(1); }
void adsController::rewardVideo() { prefs::AdssRewardVideo.set(1); }

}  // namespace wh
