#pragma once
// The in-game ad component: serves the four ad mailboxes of the stored settings every frame and writes
// "Finished" when a rewarded video has been watched to the end. Shares its scene object with menu_ads.
#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "game/PrefKeys.h"
#include "game/ads/Singleton.h"
#include "packages/ads/AdTypes.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/InterstitialAd.h"

namespace wh {

class AdsManager : public Singleton<AdsManager> {
 public:
  /// The ad kind to show for a situation.
  enum class AdCompany : int32_t { AdmobInter = 0, VeloraVideo = 1, VeloraRewardVideo = 2 };

  ObjectRef NoAdsAvailable;  ///< notice shown for 2.0 s when a rewarded video is asked for but none is ready
  AdCompany pauseAd = AdCompany::AdmobInter;
  AdCompany gameOverAd = AdCompany::AdmobInter;
  AdCompany levelClearAd = AdCompany::AdmobInter;
  AdCompany rewardVideo = AdCompany::VeloraRewardVideo;
  std::shared_ptr<ads::BannerView> bannerView;
  std::shared_ptr<ads::InterstitialAd> interstitial;

  AdsManager();
  void Start() override;
  void Update() override;

  void showAds(AdCompany gamePlayAd);
  bool loadAdmobInterstitial();
  bool ShowVeloraADS();
  bool ShowVeloraRewardVideo();
  void OffCanvas();
  void RequestInterstitial();
  void RequestBanner();

  /// Result callback of the rewarded video: only a video watched to the end pays.
  static void HandleShowResult(ads::ShowResult result);

  /// How long the no-ads notice stays up, in real seconds.
  static constexpr double kNoticeSeconds = 2.0;

 private:
  Routine hideNoticeLater();
  void serve(const prefs::IntKey& request, AdCompany kind);
  uint64_t noticeRoutine_ = 0;
};

}  // namespace wh
