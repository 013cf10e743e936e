#include "content/menu/MenuAdObject.h"

#include "content/menu/MenuParts.h"
#include "engine/Engine.h"
#include "game/ads/AdsManager.h"

namespace wh {

void buildMenuAdObject(Engine& e, menu_ads::AdCompany menuAd) {
  // Levels post their ad requests to this object, so it is set up inactive and kept across loads.
  Object& ads = e.createObject("Ads");
  ads.setActive(false);
  auto& menu = ads.addComponent<menu_ads>();
  auto& manager = ads.addComponent<AdsManager>();
  menu.AdmobInterstitial = "wildhaul-menu-interstitial";
  menu.AdmobBanner = "wildhaul-menu-banner";
  menu.VeloraAdsId = "wildhaul-video";
  menu.showBanner = true;
  menu.menuAd = menuAd;
  menu.Persistent = true;
  manager.Persistent = true;
  manager.pauseAd = AdsManager::AdCompany::AdmobInter;
  manager.gameOverAd = AdsManager::AdCompany::VeloraVideo;
  manager.levelClearAd = AdsManager::AdCompany::AdmobInter;
  manager.rewardVideo = AdsManager::AdCompany::VeloraRewardVideo;
  Object& notice = ui::panel(e, &ads, "NoAdsAvailable", {220, 180, 360, 120}, menu::kNotice, 95);
  ui::label(e, &notice, "NoAdsText", "common.no_ads", {230, 190, 340, 55});
  Ref<AdsManager> mgr(&manager);
  ui::button(
      e, &notice, "NoAdsOk", "common.ok", {330, 250, 140, 40}, [mgr] { mgr->OffCanvas(); }, 97);
  notice.setActive(false);
  manager.NoAdsAvailable = &notice;
  ads.setActive(true);
}

}  // namespace wh
