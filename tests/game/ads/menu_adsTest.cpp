/*
 * Runs menu_ads and AdsManager on a real engine against simulated ad services, then reads back
 * which ads, banners and video start-ups the simulation recorded. Each test sets the component's
 * values while its object is inactive, activates it and steps frames, since start-up and the menu
 * ad both happen as frames pass. `displayedOnce`, `instance` and the AdsManager singleton belong
 * to the classes, not to an object, so tests that build several ad objects in a row clear what
 * they depend on between rounds. The scene tests at the end leave that state alone on purpose, to
 * see what outlives a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/AdsFixture.h"

using namespace wh;
using namespace wh::test;
using ads::AdKind;
using MenuKind = menu_ads::AdCompany;

namespace {

// `ad` keeps the object built last, so that a looping test can destroy it before building the
// next.
struct MenuAdsTest : AdsFixture {
  AdObject ad;
  void start(MenuKind kind, bool showBanner = true) {
    ad = makeAdObject([&](menu_ads& m, AdsManager&) {
      m.menuAd = kind;
      m.showBanner = showBanner;
    });
    frame();
  }
  int objectsNamed(const std::string& name) const {
    int n = 0;
    for (Object* o : engine.liveObjects()) n += o->name() == name;
    return n;
  }
};

TEST_F(MenuAdsTest, StartUpStoresIdsStartsVideosKeepsBannerAndShowsOneMenuAd) {
  // The request flags begin at 1 so that the zeros checked at the end prove start-up cleared them.
  // The history holds only the menu ad, so they were cleared without being served.
  for (const char* k : {"adss_gameover", "adss_pause", "adss_clear"}) set(k, 1);
  start(MenuKind::AdmobInter);
  EXPECT_EQ(PlayerPrefs::GetString("Inter"), "inter-id");
  EXPECT_EQ(PlayerPrefs::GetString("Banner"), "banner-id");
  EXPECT_TRUE(sim.videoInitialized());
  EXPECT_EQ(sim.videoGameId(), "game-12345");
  // The static names the AdsManager on the same object, not the menu_ads component.
  EXPECT_EQ(menu_ads::instance.get(), ad.manager);
  ASSERT_TRUE(sim.bannerVisible());
  EXPECT_EQ(sim.visibleBanner()->adUnitId(), "banner-id");
  EXPECT_EQ(sim.bannerPosition(), ads::AdPosition::Top);
  EXPECT_TRUE(menu_ads::displayedOnce);
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_EQ(sim.history().size(), 1u) << "one menu ad while the component lives";
  EXPECT_EQ(sim.history()[0].kind, AdKind::Interstitial);
  EXPECT_EQ(sim.history()[0].adUnitId, "inter-id");
  for (const char* k : {"adss_gameover", "adss_pause", "adss_clear"}) EXPECT_EQ(get(k), 0) << k;
}

TEST_F(MenuAdsTest, MenuAdUsesItsKindWithFallbackAndTheDefaultPlacement) {
  struct Case {
    MenuKind kind;
    bool interstitial, video;
    AdKind want;
  };
  // Each kind falls back to the other when its own ad is unavailable: AdmobInter without an
  // interstitial plays a video, and VeloraVideo without a video shows an interstitial. `none`
  // shows nothing even with both on offer.
  for (const Case& c :
       {Case{MenuKind::AdmobInter, true, true, AdKind::Interstitial},
        Case{MenuKind::AdmobInter, false, true, AdKind::Video}, Case{MenuKind::VeloraVideo, true, true, AdKind::Video},
        Case{MenuKind::VeloraVideo, true, false, AdKind::Interstitial},
        Case{MenuKind::none, true, true, AdKind::None}}) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.interstitial * 10 + c.video);
    // The first round has no object yet. Later rounds remove the old one and let a frame pass
    // before the reset, so that only the new component acts on the cleared state.
    if (ad.object) {
      engine.destroy(*ad.object);
      frame();
    }
    sim.reset();
    menu_ads::resetClassState();
    Singleton<AdsManager>::resetClassState();
    sim.setInterstitialAvailable(c.interstitial);
    sim.setVideoAvailable(c.video);
    start(c.kind);
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_EQ(sim.history().size(), c.want == AdKind::None ? 0u : 1u);
    if (c.want == AdKind::None) continue;
    EXPECT_EQ(sim.lastKind(), c.want);
    if (c.want == AdKind::Video) {
      EXPECT_EQ(sim.lastPlacement(), "") << "the service's default placement";
    }
  }
}

// A failed try must not count as shown: `displayedOnce` stays false through the frames without
// ads. Once ads are available, ten frames still give just one.
TEST_F(MenuAdsTest, MenuTriesEveryFrameUntilTheFirstAdShows) {
  sim.setAvailable(false);
  start(MenuKind::AdmobInter);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_TRUE(sim.history().empty());
  EXPECT_FALSE(menu_ads::displayedOnce);
  sim.setAvailable(true);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(sim.history().size(), 1u);
}

TEST_F(MenuAdsTest, BannerIsKeptUpOnlyWhenAsked) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    if (ad.object) {
      engine.destroy(*ad.object);
      frame();
    }
    menu_ads::resetClassState();
    start(MenuKind::none, keep);
    EXPECT_TRUE(sim.bannerVisible()) << "a loaded banner shows by itself";
    // A loaded banner is visible with either setting, so it is hidden by hand first. After one
    // frame it is back only if the component keeps it up.
    ad.menu->bannerView->hide();
    frame();
    EXPECT_EQ(sim.bannerVisible(), keep);
    EXPECT_TRUE(sim.history().empty()) << "menuAd none shows no ad";
  }
}

TEST_F(MenuAdsTest, VideoServiceStartsOnlyWithAGameIdLongerThanFourOnASupportedDevice) {
  struct Case {
    const char* id;
    bool supported;
    bool started;
  };
  // The limit lies between four and five characters: "abcd" does not start the service and "abcde"
  // does, but not on an unsupported device.
  for (const Case& c :
       {Case{"abcd", true, false}, Case{"abcde", true, true}, Case{"", true, false}, Case{"abcde", false, false}}) {
    SCOPED_TRACE(std::string("'") + c.id + "' supported " + std::to_string(c.supported));
    if (ad.object) {
      engine.destroy(*ad.object);
      frame();
    }
    // The reset also clears the count of start-ups, so `videoInitCalls` below speaks for this
    // round alone.
    sim.reset();
    menu_ads::resetClassState();
    sim.setVideoSupported(c.supported);
    ad = makeAdObject([&](menu_ads& m, AdsManager&) { m.VeloraAdsId = c.id; });
    frame();
    EXPECT_EQ(sim.videoInitialized(), c.started);
    EXPECT_EQ(sim.videoInitCalls(), c.started ? 1 : 0);
  }
}

TEST_F(MenuAdsTest, UnknownMenuKindLogsError) {
  // 9 is not a named kind. It must log an error and show nothing, with no fallback to another
  // kind.
  start(static_cast<MenuKind>(9));
  EXPECT_TRUE(engine.log().contains("Error"));
  EXPECT_TRUE(sim.history().empty());
}

// Scene 0 is the menu with the ad object, scene 1 a level without one.
struct MenuAdsScenesTest : MenuAdsTest {
  void scenes(bool persistent) {
    // The builder runs at each load of scene 0 and overwrites `ad`, so a test that needs the
    // earlier object must copy its pointer first.
    engine.addScene("menu", [this, persistent](Engine&) {
      ad = makeAdObject([&](menu_ads& m, AdsManager& a) {
        m.menuAd = MenuKind::AdmobInter;
        m.Persistent = persistent;
        a.Persistent = persistent;
      });
    });
    engine.addScene("level", [](Engine& e) { e.createObject("road"); });
    engine.loadSceneNow(0);
    frame();
  }
  void load(int index) {
    engine.loadScene(index);
    frame();
    frame();
  }
};

TEST_F(MenuAdsScenesTest, PersistentAdObjectShowsOneMenuAdPerRunAndOneCopyServes) {
  scenes(true);
  ASSERT_EQ(sim.history().size(), 1u);
  // Saved because load(0) points `ad` at the new copy, which destroys itself.
  AdsManager* first = ad.manager;
  load(1);
  EXPECT_EQ(objectsNamed("Ads"), 1) << "the ad object survives the load";
  load(0);
  EXPECT_EQ(objectsNamed("Ads"), 1) << "the copy that came with the menu destroyed itself";
  EXPECT_EQ(Singleton<AdsManager>::_instance.get(), first);
  EXPECT_TRUE(Singleton<AdsManager>::Destroyed());
  EXPECT_TRUE(menu_ads::displayedOnce) << "the doomed copy did not reset the class-wide flag";
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(sim.history().size(), 1u) << "no second menu ad";
  EXPECT_EQ(sim.videoInitCalls(), 1);
  set("adss_pause", 1);
  // The history grows from 1 to 2. A second live component could have answered the same flag and
  // made it 3.
  frame();
  EXPECT_EQ(sim.history().size(), 2u) << "one component serves the request";
}

TEST_F(MenuAdsScenesTest, DisplayedOnceOutlivesTheMenuAndIsResetByTheNextMenuStart) {
  scenes(false);
  ASSERT_EQ(sim.history().size(), 1u);
  load(1);
  EXPECT_EQ(objectsNamed("Ads"), 0);
  EXPECT_TRUE(menu_ads::displayedOnce) << "class-wide: kept across the load";
  EXPECT_EQ(menu_ads::instance.get(), nullptr) << "the AdsManager it named went with the menu";
  load(0);
  for (int i = 0; i < 10; ++i) frame();
  // The simulation is not reset between visits, so the total is one ad from each of the two menu
  // starts. The second shows because that start cleared `displayedOnce`.
  EXPECT_EQ(sim.history().size(), 2u) << "one menu ad per menu visit";
  EXPECT_EQ(sim.videoInitCalls(), 1) << "the video service starts once per run";
}

}  // namespace
