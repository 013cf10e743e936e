#pragma once
// The simulated video-ad service: initialise once with a game id, ask whether a placement is ready, show a
// placement with a result callback (finished, skipped or failed), delivered on the main thread.
#include <string>

#include "packages/ads/AdTypes.h"

namespace wh::ads {

/// The video-ad service of the process.
class VideoAds {
 public:
  /// Whether this device supports the service.
  static bool isSupported();
  /// Starts the service with a game id; later calls, and an empty id, change nothing.
  static void initialize(const std::string& gameId);
  static bool isInitialized();
  /// A video is ready for the default placement / for `placement`: started, supported, inventory, network.
  static bool isReady();
  static bool isReady(const std::string& placement);
  /// Shows the default placement with no result callback.
  static void show();
  /// Shows `placement`; the callback hears how it ended once it closes ("failed" if it was not ready).
  static void show(const std::string& placement, ShowOptions options = {});
};

}  // namespace wh::ads
