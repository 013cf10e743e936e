#pragma once
// Banner of the simulated interstitial network. Once loaded it shows by itself, as the real network's
// banners do; hide/show toggle it. It leaves the screen when destroyed or when the view object goes away.
#include <string>

#include "packages/ads/AdTypes.h"

namespace wh::ads {

/// One banner view, addressed by its ad unit id.
class BannerView {
 public:
  /// Creates a banner (nothing shows before loadAd).
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  /// Requests content; the banner shows whenever the network can fill it (an empty unit id never fills).
  void loadAd(const AdRequest& request);
  /// Shows the banner again after hide().
  void show() { hidden_ = false; }
  /// Takes the banner off the screen until show().
  void hide() { hidden_ = true; }
  /// Removes the banner for good.
  void destroy() { destroyed_ = true; }

  /// On screen now: loaded, not hidden or destroyed, and the network has inventory and is reachable.
  bool isShowing() const;
  /// True once loadAd was called on a non-empty unit id (whether or not there is inventory now).
  bool loadRequested() const { return loadRequested_; }
  bool isHidden() const { return hidden_; }

  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loadRequested_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace wh::ads
