#pragma once
// The start-up side of the ad object: stores the ad unit ids, starts the video-ad service once per run,
// keeps the banner up and shows one ad when the menu opens. Shares its scene object with AdsManager.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/ads/Singleton.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/InterstitialAd.h"

namespace wh {

class menu_ads : public Singleton<menu_ads> {
 public:
  /// The ad kind shown once when the menu opens.
  enum class AdCompany : int32_t { AdmobInter = 0, VeloraVideo = 1, none = 2 };

  std::string AdmobInterstitial;  ///< interstitial ad unit id (scene)
  std::string AdmobBanner;        ///< banner ad unit id (scene)
  std::string VeloraAdsId;        ///< game id of the video-ad service (scene)
  bool showBanner = false;        ///< keep the banner shown (scene)
  AdCompany menuAd = AdCompany::AdmobInter;
  std::shared_ptr<ads::BannerView> bannerView;
  std::shared_ptr<ads::InterstitialAd> interstitial;

  /// An ad has been shown since the menu component started (class-wide).
  inline static bool displayedOnce = false;
  /// The AdsManager found on the same scene object when the first menu component started (class-wide).
  inline static Ref<AdsManager> instance;

  void Start() override;
  void Update() override;

  bool loadAdmobInterstitial();
  bool ShowVeloraADS();
  void RequestBanner();
  void RequestInterstitial();
  void rewardThePlayer(bool rewarded);

  /// Stores the scene's ad unit ids under "Inter" and "Banner" (AdsManager reads them when it starts).
  void storeAdIds();

  /// Forgets the class-wide values, as at the start of a run (tests).
  static void resetClassState();

 private:
  // Whether `instance` has been set in this run: the guard that starts the video-ad service at most once,
  // even after the AdsManager it names is gone with its scene.
  inline static bool instanceSet_ = false;
};

}  // namespace wh
