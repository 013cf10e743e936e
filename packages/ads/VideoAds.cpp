#include "packages/ads/VideoAds.h"

#include "packages/ads/SimulatedAds.h"

namespace wh::ads {

bool VideoAds::isSupported() { return SimulatedAds::instance().videoSupported(); }

void VideoAds::initialize(const std::string& gameId) { SimulatedAds::instance().initVideo(gameId); }

bool VideoAds::isInitialized() { return SimulatedAds::instance().videoInitialized(); }

bool VideoAds::isReady() { return isReady(std::string()); }

bool VideoAds::isReady(const std::string&) {
  // Every placement is configured on the simulated service side, so readiness does not depend on the name.
  const SimulatedAds& sim = SimulatedAds::instance();
  return isSupported() && isInitialized() && sim.videoAvailable() && SimulatedAds::online();
}

void VideoAds::show() { show(std::string()); }

void VideoAds::show(const std::string& placement, ShowOptions options) {
  SimulatedAds::instance().showVideo(placement, std::move(options), isReady(placement));
}

}  // namespace wh::ads
