/*
 * Turns four named button calls into PlayerPrefs flags. Each flag is set to 1 rather than counted,
 * so repeated presses before it is cleared leave a single request.
 */
#include "game/ads/adsController.h"

#include "engine/PlayerPrefs.h"

namespace wh {

adsController::adsController() {
  bindMethod("pauseAd", [this] { pauseAd(); });
  bindMethod("levelClear", [this] { levelClear(); });
  bindMethod("gameOver", [this] { gameOver(); });
  bindMethod("rewardVideo", [this] { rewardVideo(); });
}

void adsController::pauseAd() { PlayerPrefs::SetInt("adss_pause", 1); }
void adsController::levelClear() { PlayerPrefs::SetInt("adss_clear", 1); }
void adsController::gameOver() { PlayerPrefs::SetInt("adss_gameover", 1); }
void adsController::rewardVideo() { PlayerPrefs::SetInt("adss_rewardVideo", 1); }

}  // namespace wh
