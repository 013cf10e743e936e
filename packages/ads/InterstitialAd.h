#pragma once
// Interstitial of the simulated interstitial network: create with an ad unit id, load, ask whether it has
// loaded, show. One load serves one show; showing it again needs a new load.
#include <string>

#include "packages/ads/AdTypes.h"

namespace wh::ads {

/// One full-screen interstitial ad.
class InterstitialAd {
 public:
  /// Creates an interstitial for an ad unit id (nothing loads before loadAd).
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  /// Requests an ad for this unit id; an empty unit id never loads.
  void loadAd(const AdRequest& request);
  /// Loaded and not yet shown, while the network has inventory and is reachable.
  bool isLoaded() const;
  /// Puts the loaded ad on screen; does nothing when not loaded.
  void show();
  /// Discards the ad.
  void destroy() { requested_ = false; }

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  std::string adUnitId_;
  bool requested_ = false;
};

}  // namespace wh::ads
