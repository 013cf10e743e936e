#pragma once
// A small scene for the ad components: the ad object (menu_ads + AdsManager, built inactive so the scene
// values are in place before Awake), a hidden no-ads notice, and an in-memory store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/menu_ads.h"
#include "packages/ads/SimulatedAds.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

struct AdsFixture : ::testing::Test {
  Engine engine;
  ads::SimulatedAds& sim = ads::SimulatedAds::instance();

  AdsFixture() {
    engine.setStore(std::make_unique<MemoryStore>());
    sim.reset();
    Singleton<AdsManager>::resetClassState();
    menu_ads::resetClassState();
  }

  struct AdObject {
    Object* object = nullptr;
    menu_ads* menu = nullptr;
    AdsManager* manager = nullptr;
    Object* notice = nullptr;
  };

  /// The scene values the game's scenes use, unless `configure` changes them.
  static void defaults(menu_ads& m, AdsManager&) {
    m.AdmobInterstitial = "inter-id";
    m.AdmobBanner = "banner-id";
    m.VeloraAdsId = "game-12345";
    m.showBanner = true;
    m.menuAd = menu_ads::AdCompany::none;
  }

  AdObject makeAdObject(const std::function<void(menu_ads&, AdsManager&)>& configure = {}, bool managerFirst = false) {
    AdObject a;
    a.notice = &engine.createObject("NoAdsAvailable");
    a.notice->setActive(false);
    a.object = &engine.createObject("Ads");
    a.object->setActive(false);
    if (managerFirst) a.manager = &a.object->addComponent<AdsManager>();
    a.menu = &a.object->addComponent<menu_ads>();
    if (!managerFirst) a.manager = &a.object->addComponent<AdsManager>();
    a.manager->NoAdsAvailable = ObjectRef(a.notice);
    defaults(*a.menu, *a.manager);
    if (configure) configure(*a.menu, *a.manager);
    a.object->setActive(true);
    return a;
  }

  void frame() { engine.step(0.02); }
  int get(const char* key) { return PlayerPrefs::GetInt(key); }
  void set(const char* key, int v) { PlayerPrefs::SetInt(key, v); }
};

}  // namespace wh::test
