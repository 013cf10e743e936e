/*
 * Drives the ad manager through preference keys used as mailboxes: a test writes 1 to a key, steps
 * a frame, then reads what the simulated ad services recorded and whether the key is back at 0.
 * Requests must come after start(), because starting up clears the four request keys. A rewarded
 * video reports back through another key, "Finished". The simulator is a singleton that outlives
 * each test, so the fixture and restart() both reset it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdsERInGame.h"
#include "game/ads/adsController.h"
#include "tests/game/ads/AdsFixture.h"

using namespace wh;
using namespace wh::test;
using ads::AdKind;
using ads::ShowResult;
using Kind = AdsManager::AdCompany;

namespace {

struct AdsManagerTest : AdsFixture {
  // The current ad object and its notice; the pointers are null until start() has run.
  AdObject ad;
  // The ad object started (its first frame run), with these ad kinds per situation.
  void start(Kind pause = Kind::AdmobInter, Kind gameOver = Kind::AdmobInter, Kind clear = Kind::AdmobInter,
             Kind reward = Kind::VeloraRewardVideo) {
    // Runs after the fixture's defaults and before the object is activated, so the manager wakes
    // with these kinds.
    ad = makeAdObject([&](menu_ads&, AdsManager& m) {
      m.pauseAd = pause;
      m.gameOverAd = gameOver;
      m.levelClearAd = clear;
      m.rewardVideo = reward;
    });
    frame();
  }
  // A fresh run for table cases: the old ad object gone, the services and class-wide values as at launch.
  void restart(Kind pause = Kind::AdmobInter, Kind gameOver = Kind::AdmobInter, Kind clear = Kind::AdmobInter,
               Kind reward = Kind::VeloraRewardVideo) {
    // Null on a table's first row, when there is nothing to tear down. The preference store is not
    // replaced here, so a key such as "Finished" keeps its value across rows unless the test sets
    // it.
    if (ad.object) {
      engine.destroy(*ad.object);
      engine.destroy(*ad.notice);
      frame();
    }
    sim.reset();
    Singleton<AdsManager>::resetClassState();
    menu_ads::resetClassState();
    start(pause, gameOver, clear, reward);
  }
  // Flattens the ads shown so far, in order, into text such as "interstitial inter-id" or "video
  // rewardedVideo", so a whole sequence is checked with one comparison.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const auto& a : sim.history())
      out.push_back(a.kind == AdKind::Interstitial ? "interstitial " + a.adUnitId : "video " + a.placement);
    return out;
  }
};

TEST_F(AdsManagerTest, EachMailboxShowsItsKindWithFallbackAndIsCleared) {
  struct Case {
    const char* key;
    Kind kind;
    bool interstitial, video;
    std::vector<std::string> want;
  };
  // The fallback works both ways: an interstitial kind without an interstitial plays the plain
  // video, and a video kind without a video shows the interstitial. With neither available,
  // nothing is shown. The last row shows that the reward key follows its configured kind too, even
  // when that is an interstitial.
  const std::vector<Case> cases = {
      {"adss_pause", Kind::AdmobInter, true, true, {"interstitial inter-id"}},
      {"adss_pause", Kind::AdmobInter, false, true, {"video video"}},
      {"adss_gameover", Kind::VeloraVideo, true, true, {"video video"}},
      {"adss_gameover", Kind::VeloraVideo, true, false, {"interstitial inter-id"}},
      {"adss_clear", Kind::AdmobInter, false, false, {}},
      {"adss_clear", Kind::VeloraVideo, false, false, {}},
      {"adss_rewardVideo", Kind::VeloraRewardVideo, true, true, {"video rewardedVideo"}},
      {"adss_rewardVideo", Kind::AdmobInter, true, true, {"interstitial inter-id"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " kind " + std::to_string(static_cast<int>(c.kind)));
    // All four situations get the row's kind, so it applies whichever key the row uses.
    restart(c.kind, c.kind, c.kind, c.kind);
    // Set after restart(), which resets the simulator and would undo it.
    sim.setInterstitialAvailable(c.interstitial);
    sim.setVideoAvailable(c.video);
    set(c.key, 1);
    frame();
    EXPECT_EQ(shown(), c.want);
    EXPECT_EQ(get(c.key), 0);
    frame();
    EXPECT_EQ(shown(), c.want) << "a request is served once, found ad or not";
  }
}

TEST_F(AdsManagerTest, KeysSetInOneFrameAreAllServedGameOverFirst) {
  start();
  set("adss_clear", 1);
  set("adss_gameover", 1);
  set("adss_pause", 1);
  frame();
  // The interstitial is requested once at start; after the first show the others fall back to videos.
  EXPECT_EQ(shown(), (std::vector<std::string>{"interstitial inter-id", "video video", "video video"}));
  EXPECT_EQ(sim.interstitialLoads(), 2) << "one by the menu side, one by the in-game side, none after showing";
  for (const char* k : {"adss_gameover", "adss_clear", "adss_pause"}) EXPECT_EQ(get(k), 0) << k;
}

TEST_F(AdsManagerTest, FinishedIsWrittenOnlyForARewardedVideoWatchedToTheEnd) {
  for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
    SCOPED_TRACE(ads::toString(result));
    restart();
    sim.setResult(result);
    engine.time().timeScale = 0;  // the double-reward button sits on the level-clear dialog
    set("Finished", 0);
    set("adss_rewardVideo", 1);
    frame();
    EXPECT_EQ(sim.lastPlacement(), "rewardedVideo");
    // The outcome is checked a frame after the show, and with the clock stopped, so delivering it
    // must not depend on game time passing.
    frame();
    EXPECT_EQ(get("Finished"), result == ShowResult::Finished ? 1 : 0);
    set("Finished", 0);  // the reader pays and clears
    // A result delivered or handled twice would write "Finished" again during these frames.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(get("Finished"), 0) << "paid once";
    engine.time().timeScale = 1;
  }
}

TEST_F(AdsManagerTest, PlainVideoNeverPays) {
  start(Kind::VeloraVideo);
  set("adss_pause", 1);
  frame();
  frame();
  EXPECT_EQ(sim.lastPlacement(), "video");
  // Proves that the outcome did arrive, so the 0 below is not just a result still on its way.
  EXPECT_EQ(sim.resultsDelivered(), 1);
  EXPECT_EQ(get("Finished"), 0);
}

TEST_F(AdsManagerTest, NoRewardedVideoShowsTheNoticeForTwoRealSecondsEvenWithTheClockStopped) {
  for (double scale : {0.0, 1.0}) {
    SCOPED_TRACE(scale);
    restart();
    sim.setVideoAvailable(false);
    engine.time().timeScale = scale;
    set("adss_rewardVideo", 1);
    frame();
    EXPECT_TRUE(ad.notice->activeSelf());
    EXPECT_EQ(get("adss_rewardVideo"), 0);
    EXPECT_TRUE(sim.history().empty()) << "no interstitial in place of a reward";
    // 1.9 s falls just short of the two seconds and the next 0.2 s passes them, at 2.1 s. With a
    // scale of 0 only unscaled time can bring the notice down.
    engine.runFor(1.9);
    EXPECT_TRUE(ad.notice->activeSelf());
    engine.runFor(0.2);
    EXPECT_FALSE(ad.notice->activeSelf());
    EXPECT_EQ(get("Finished"), 0);
    engine.time().timeScale = 1;
  }
}

TEST_F(AdsManagerTest, ARepeatedRequestKeepsTheNoticeUpTwoSecondsFromTheLatest) {
  start();
  sim.setVideoAvailable(false);
  set("adss_rewardVideo", 1);
  frame();
  engine.runFor(1.5);
  set("adss_rewardVideo", 1);
  frame();
  // Now 3 s after the first request but only 1.5 s after the second, so a timer left over from the
  // first would already have hidden the notice. Another 0.6 s makes 2.1 s from the second.
  engine.runFor(1.5);
  EXPECT_TRUE(ad.notice->activeSelf());
  engine.runFor(0.6);
  EXPECT_FALSE(ad.notice->activeSelf());
}

TEST_F(AdsManagerTest, WithoutNetworkRequestsAreDroppedNotRetried) {
  start();
  // The network drops only after a normal start, so the empty history below comes from being
  // offline and not from a failed start-up.
  engine.app().internetReachability = NetworkReachability::NotReachable;
  set("adss_pause", 1);
  set("adss_gameover", 1);
  frame();
  EXPECT_TRUE(sim.history().empty());
  EXPECT_EQ(get("adss_pause"), 0);
  EXPECT_EQ(get("adss_gameover"), 0);
  set("adss_rewardVideo", 1);
  frame();
  EXPECT_TRUE(ad.notice->activeSelf()) << "a reward asked for offline finds no video";
  EXPECT_FALSE(sim.bannerVisible());
  engine.app().internetReachability = NetworkReachability::ViaCarrier;
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(sim.history().empty()) << "dropped requests stay dropped when the network returns";
  EXPECT_TRUE(sim.bannerVisible());
}

TEST_F(AdsManagerTest, UnknownAdKindLogsErrorAndShowsNothing) {
  // Only the pause situation gets the unknown kind; the others keep their defaults.
  start(static_cast<Kind>(7));
  set("adss_pause", 1);
  frame();
  EXPECT_EQ(engine.log().count("Error"), 1u);
  EXPECT_TRUE(sim.history().empty());
  // The key is cleared despite the error; left at 1, it would raise the same error every frame.
  EXPECT_EQ(get("adss_pause"), 0);
}

TEST_F(AdsManagerTest, RequestsLeftFromAnEarlierRunAreResetAtStart) {
  // Written before the ad object exists, as if the game had closed with requests still waiting.
  for (const char* k : {"adss_gameover", "adss_pause", "adss_clear", "adss_rewardVideo"}) set(k, 1);
  start();
  frame();
  EXPECT_TRUE(sim.history().empty());
  for (const char* k : {"adss_gameover", "adss_pause", "adss_clear", "adss_rewardVideo"}) EXPECT_EQ(get(k), 0) << k;
}

TEST_F(AdsManagerTest, FirstRunInterstitialUsesTheMenuIdsWhicheverComponentStartsFirst) {
  // Puts AdsManager ahead of menu_ads on the object. The ad ids are set on menu_ads, so the
  // manager must still get them when it comes first.
  ad = makeAdObject({}, /*managerFirst=*/true);
  frame();
  set("adss_pause", 1);
  frame();
  EXPECT_EQ(shown(), std::vector<std::string>{"interstitial inter-id"});
  EXPECT_EQ(PlayerPrefs::GetString("Inter"), "inter-id");
}

TEST_F(AdsManagerTest, RequestBannerUsesTheStoredIdAtTheTop) {
  start();
  // Drops the menu's own banner, so the one visible afterwards can only come from RequestBanner.
  // The stored id also differs from the fixture's "banner-id", which shows which of the two was
  // used.
  ad.menu->bannerView.reset();
  PlayerPrefs::SetString("Banner", "level-banner");
  ad.manager->RequestBanner();
  // Stops here if no banner is up, since the next lines dereference it.
  ASSERT_TRUE(sim.bannerVisible());
  EXPECT_EQ(sim.visibleBanner()->adUnitId(), "level-banner");
  EXPECT_EQ(sim.visibleBanner()->size(), ads::AdSize::SmartBanner);
  EXPECT_EQ(sim.bannerPosition(), ads::AdPosition::Top);
}

TEST_F(AdsManagerTest, MissingNoticeIsOneLoggedErrorNotOneEveryFrame) {
  start();
  // The reference is emptied after start-up, so the failure happens while a request is being
  // served.
  ad.manager->NoAdsAvailable = ObjectRef();
  sim.setVideoAvailable(false);
  set("adss_rewardVideo", 1);
  for (int i = 0; i < 10; ++i) frame();
  size_t errors = 0;
  for (const auto& line : engine.log().lines())
    if (line.rfind("Error in AdsManager.Update", 0) == 0) ++errors;
  EXPECT_EQ(errors, 1u);
  EXPECT_EQ(get("adss_rewardVideo"), 0);
}

TEST_F(AdsManagerTest, ButtonHandlersPostToTheirMailboxes) {
  // No ad object is built and no frame is run, so nothing takes the requests and each key still
  // holds 1 when read.
  auto& c = engine.createObject("buttons").addComponent<adsController>();
  const std::vector<std::pair<void (adsController::*)(), const char*>> table = {
      {&adsController::pauseAd, "adss_pause"},
      {&adsController::levelClear, "adss_clear"},
      {&adsController::gameOver, "adss_gameover"},
      {&adsController::rewardVideo, "adss_rewardVideo"}};
  for (auto [handler, key] : table) {
    (c.*handler)();
    EXPECT_EQ(get(key), 1) << key;
  }
}

TEST_F(AdsManagerTest, InGameResponderListensForGrantedRewardsAndPaysNothing) {
  auto& r = engine.createObject("responder").addComponent<AdsERInGame>();
  // The component has its listener in place once this first frame has run.
  frame();
  EXPECT_EQ(r.OnRewardGranted.listenerCount(), 1u);
  PlayerPrefs::SetString("Reward", "FreeCoins");
  // Counted after "Reward" is stored, so any difference comes from the invoke. The count catches
  // new keys only, hence the separate look at "Cash".
  const size_t keys = engine.store().size();
  r.OnRewardGranted.invoke();
  EXPECT_EQ(engine.store().size(), keys);
  EXPECT_EQ(get("Cash"), 0);
}

}  // namespace
