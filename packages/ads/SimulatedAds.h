#pragma once
// The simulated side of the ad SDK: one process-wide control object that says what the interstitial network
// and the video-ad service offer and report, and records what was shown for tests and the frontend.
//
// Timing: a shown interstitial or video stays on screen for `showFrames()` engine frames (default 1, so it
// closes on the next frame) and its video result is then delivered from an Update of a small dispatcher object
// ("AdsSdk", kept across scene loads) on the engine's main thread. The dispatcher runs at any time scale,
// so ads shown while the game is paused or at a level end still complete.
//
// Availability is read when the game asks (loaded? ready? banner showing?), so `ads ready` / `ads none` take
// effect at once for interstitials and banners already requested. Without network reachability
// (engine.app().internetReachability) nothing loads and no video is ready.
#include <string>
#include <vector>

#include "packages/ads/AdTypes.h"

namespace wh::ads {

class BannerView;

/// Control and record of the simulated ad services.
class SimulatedAds {
 public:
  /// The one control object of the process.
  static SimulatedAds& instance();

  // What the services offer --------------------------------------------------------------------------------------
  /// `ads ready` (true) / `ads none` (false): both the interstitial network (with its banners) and the videos.
  void setAvailable(bool on);
  /// Inventory of the interstitial network only (interstitials and banners).
  void setInterstitialAvailable(bool on) { interstitialAvailable_ = on; }
  /// Inventory of the video-ad service only.
  void setVideoAvailable(bool on) { videoAvailable_ = on; }
  bool interstitialAvailable() const { return interstitialAvailable_; }
  bool videoAvailable() const { return videoAvailable_; }
  /// `ads result finished|skipped|failed`: how every video shown from now on ends.
  void setResult(ShowResult r) { result_ = r; }
  ShowResult result() const { return result_; }
  /// Whether the device supports the video-ad service at all.
  void setVideoSupported(bool on) { videoSupported_ = on; }
  bool videoSupported() const { return videoSupported_; }
  /// Frames a shown ad stays on screen before it closes and reports (at least 1).
  void setShowFrames(int frames) { showFrames_ = frames < 1 ? 1 : frames; }
  int showFrames() const { return showFrames_; }
  /// Back to a fresh process: everything available, results "finished", video service not started, no records.
  void reset();

  /// True when the current engine reports any network reachability (false when no engine runs).
  static bool online();

  // What was shown -----------------------------------------------------------------------------------------------
  /// One ad that was put on screen.
  struct ShownAd {
    AdKind kind = AdKind::None;
    std::string adUnitId;                      ///< interstitials: the ad unit id
    std::string placement;                     ///< videos: the placement; empty for the service's default placement
    ShowResult result = ShowResult::Finished;  ///< videos: how it ended (or will end)
    long long frame = 0;                       ///< engine frame in which it was shown
  };
  /// Every ad shown since the last reset, oldest first.
  const std::vector<ShownAd>& history() const { return history_; }
  int interstitialsShown() const;
  int videosShown() const;
  int videosShown(const std::string& placement) const;
  /// Kind and placement of the latest ad shown (None / empty before the first).
  AdKind lastKind() const { return history_.empty() ? AdKind::None : history_.back().kind; }
  std::string lastPlacement() const { return history_.empty() ? std::string() : history_.back().placement; }
  /// An interstitial or video is on screen (shown, not yet closed).
  bool adOnScreen() const;
  /// Interstitial loads requested since the last reset.
  int interstitialLoads() const { return interstitialLoads_; }
  /// Video results handed to the game's callbacks since the last reset.
  int resultsDelivered() const { return resultsDelivered_; }

  /// The first banner that is on screen, or nullptr.
  const BannerView* visibleBanner() const;
  bool bannerVisible() const { return visibleBanner() != nullptr; }
  /// Position of the visible banner (Top when none is visible).
  AdPosition bannerPosition() const;

  /// Calls of the video service's initialise, and the game id of the first one that started it.
  int videoInitCalls() const { return videoInitCalls_; }
  bool videoInitialized() const { return videoInitialized_; }
  const std::string& videoGameId() const { return videoGameId_; }

  // Used by the services -----------------------------------------------------------------------------------------
  /// An interstitial load was requested.
  void noteInterstitialLoad() { ++interstitialLoads_; }
  /// An interstitial was shown; it closes after showFrames().
  void showInterstitial(const std::string& adUnitId);
  /// A video was shown (or asked for while not ready: then only a "failed" result follows).
  void showVideo(const std::string& placement, ShowOptions options, bool ready);
  /// The video service was asked to start.
  void initVideo(const std::string& gameId);
  /// Banners register themselves while they exist.
  void addBanner(const BannerView* b);
  void removeBanner(const BannerView* b);
  /// Closes the ads whose time is up and delivers their results; the dispatcher calls it every frame.
  void pump();
  /// Drops every ad still on screen without reporting (the engine that showed them is going away).
  void dropPending() { pending_.clear(); }

 private:
  SimulatedAds() = default;
  struct Pending {
    long long due;
    bool onScreen;
    bool isVideo;
    ShowResult result;
    std::function<void(ShowResult)> callback;
  };
  void schedule(Pending p);
  static long long frameNow();

  bool interstitialAvailable_ = true;
  bool videoAvailable_ = true;
  ShowResult result_ = ShowResult::Finished;
  bool videoSupported_ = true;
  int showFrames_ = 1;

  std::vector<ShownAd> history_;
  std::vector<Pending> pending_;
  std::vector<const BannerView*> banners_;
  int interstitialLoads_ = 0;
  int resultsDelivered_ = 0;
  int videoInitCalls_ = 0;
  bool videoInitialized_ = false;
  std::string videoGameId_;
};

}  // namespace wh::ads
