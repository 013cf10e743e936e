/*
 * Loading only sets a flag; whether the ad counts as loaded is worked out from it at each query.
 */
#include "packages/ads/InterstitialAd.h"

#include "packages/ads/SimulatedAds.h"

namespace wh::ads {

void InterstitialAd::loadAd(const AdRequest&) {
  // Counted even for an empty unit id, which then leaves nothing requested.
  SimulatedAds::instance().noteInterstitialLoad();
  requested_ = !adUnitId_.empty();
}

bool InterstitialAd::isLoaded() const {
  return requested_ && SimulatedAds::instance().interstitialAvailable() && SimulatedAds::online();
}

void InterstitialAd::show() {
  if (!isLoaded()) return;
  requested_ = false;  // consumed: the next show needs a fresh load
  SimulatedAds::instance().showInterstitial(adUnitId_);
}

}  // namespace wh::ads
