/*
 * Holds the banner's own flags and keeps its address registered with SimulatedAds for as long as
 * the object lives.
 */
#include "packages/ads/BannerView.h"

#include "packages/ads/SimulatedAds.h"

namespace wh::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  SimulatedAds::instance().addBanner(this);
}

BannerView::~BannerView() { SimulatedAds::instance().removeBanner(this); }

void BannerView::loadAd(const AdRequest&) {
  if (destroyed_ || adUnitId_.empty()) return;
  loadRequested_ = true;
}

bool BannerView::isShowing() const {
  const SimulatedAds& sim = SimulatedAds::instance();
  // Inventory and network are asked on each call, so a banner loaded without them appears once
  // both are there.
  return loadRequested_ && !hidden_ && !destroyed_ && sim.interstitialAvailable() && SimulatedAds::online();
}

}  // namespace wh::ads
