/*
 * Stores the ad unit ids, requests a banner and an interstitial on Start, then tries from Update
 * to show one ad until displayedOnce is set. The class-wide flags outlive a single component, so
 * resetClassState has to clear them together with the base's.
 */
#include "game/ads/menu_ads.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "packages/ads/VideoAds.h"

namespace wh {

void menu_ads::storeAdIds() {
  prefs::Inter.set(AdmobInterstitial);
  prefs::Banner.set(AdmobBanner);
}

void menu_ads::Start() {
  storeAdIds();
  displayedOnce = false;
  // Tests the flag, not the handle: the handle may be empty again after a scene change, and the
  // video service would then be initialized twice.
  if (!instanceSet_) {
    instanceSet_ = true;
    instance = Ref<AdsManager>(gameObject().getComponent<AdsManager>());
    if (VeloraAdsId.size() > 4 && ads::VideoAds::isSupported()) ads::VideoAds::initialize(VeloraAdsId);
  }
  RequestBanner();
  RequestInterstitial();
  prefs::AdssGameOver.set(0);
  prefs::AdssPause.set(0);
  prefs::AdssClear.set(0);
}

void menu_ads::Update() {
  if (showBanner && bannerView) bannerView->show();
  // Until some ad is ready both attempts return false and leave displayedOnce unset, so the choice
  // below runs again next frame. Each kind falls back to the other.
  if (displayedOnce) return;
  switch (menuAd) {
    case AdCompany::AdmobInter:
      if (!loadAdmobInterstitial()) ShowVeloraADS();
      break;
    case AdCompany::VeloraVideo:
      if (!ShowVeloraADS()) loadAdmobInterstitial();
      break;
    case AdCompany::none: break;
    default: debugLog("Error"); break;
  }
}

bool menu_ads::loadAdmobInterstitial() {
  if (!interstitial || !interstitial->isLoaded()) return false;
  interstitial->show();
  displayedOnce = true;
  return true;
}

bool menu_ads::ShowVeloraADS() {
  if (!ads::VideoAds::isReady()) return false;
  ads::VideoAds::show();
  displayedOnce = true;
  return true;
}

void menu_ads::RequestBanner() {
  if (bannerView) bannerView->destroy();
  bannerView = std::make_shared<ads::BannerView>(AdmobBanner, ads::AdSize::SmartBanner, ads::AdPosition::Top);
  bannerView->loadAd(ads::AdRequest{});
}

void menu_ads::RequestInterstitial() {
  // The previous ad is destroyed before its pointer is replaced by the new request.
  if (interstitial) interstitial->destroy();
  interstitial = std::make_shared<ads::InterstitialAd>(AdmobInterstitial);
  interstitial->loadAd(ads::AdRequest{});
}

void menu_ads::rewardThePlayer(bool rewarded) { (void)rewarded; }

void menu_ads::resetClassState() {
  Singleton<menu_ads>::resetClassState();
  displayedOnce = false;
  instance.reset();
  instanceSet_ = false;
}

}  // namespace wh
