#include "game/ads/AdsManager.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/ads/menu_ads.h"
#include "packages/ads/VideoAds.h"

namespace wh {

AdsManager::AdsManager() {
  bindMethod("OffCanvas", [this] { OffCanvas(); });
}

void AdsManager::Start() {
  // On a first run the menu component's ids must be in the store before the interstitial is requested,
  // whichever of the two components starts first.
  if (menu_ads* menu = gameObject().getComponent<menu_ads>()) menu->storeAdIds();
  RequestInterstitial();
  prefs::AdssGameOver.set(0);
  prefs::AdssPause.set(0);
  prefs::AdssClear.set(0);
  prefs::AdssRewardVideo.set(0);
}

void AdsManager::Update() {
  serve(prefs::AdssGameOver, gameOverAd);
  serve(prefs::AdssClear, levelClearAd);
  serve(prefs::AdssPause, pauseAd);
  serve(prefs::AdssRewardVideo, rewardVideo);
}

void AdsManager::serve(const prefs::IntKey& request, AdCompany kind) {
  if (request.get() != 1) return;
  // Cleared before showing: a request is dropped whether or not an ad shows, and a broken scene reference
  // while showing costs one logged error instead of one every frame.
  request.set(0);
  showAds(kind);
}

void AdsManager::showAds(AdCompany gamePlayAd) {
  switch (gamePlayAd) {
    case AdCompany::AdmobInter:
      if (!loadAdmobInterstitial()) ShowVeloraADS();
      break;
    case AdCompany::VeloraVideo:
      if (!ShowVeloraADS()) loadAdmobInterstitial();
      break;
    case AdCompany::VeloraRewardVideo: ShowVeloraRewardVideo(); break;
    default: debugLog("Error"); break;
  }
}

bool AdsManager::loadAdmobInterstitial() {
  if (!interstitial || !interstitial->isLoaded()) return false;
  interstitial->show();
  return true;
}

bool AdsManager::ShowVeloraADS() {
  if (!ads::VideoAds::isReady()) return false;
  ads::VideoAds::show("video");
  return true;
}

bool AdsManager::ShowVeloraRewardVideo() {
  if (ads::VideoAds::isReady()) {
    ads::VideoAds::show("rewardedVideo", ads::ShowOptions{&AdsManager::HandleShowResult});
    return true;
  }
  NoAdsAvailable->setActive(true);
  // Real time: the request usually comes from the level-clear dialog, where the game's clock stands still.
  stopRoutine(noticeRoutine_);
  noticeRoutine_ = startRoutine(hideNoticeLater());
  return false;
}

Routine AdsManager::hideNoticeLater() {
  co_await wait::realSeconds(kNoticeSeconds);
  OffCanvas();
}

void AdsManager::OffCanvas() { NoAdsAvailable->setActive(false); }

void AdsManager::RequestInterstitial() {
  if (interstitial) interstitial->destroy();
  interstitial = std::make_shared<ads::InterstitialAd>(prefs::Inter.get());
  interstitial->loadAd(ads::AdRequest{});
}

void AdsManager::RequestBanner() {
  if (bannerView) bannerView->destroy();
  bannerView = std::make_shared<ads::BannerView>(prefs::Banner.get(), ads::AdSize::SmartBanner, ads::AdPosition::Top);
  bannerView->loadAd(ads::AdRequest{});
}

void AdsManager::HandleShowResult(ads::ShowResult result) {
  if (result == ads::ShowResult::Finished) prefs::Finished.set(1);
}

}  // namespace wh
