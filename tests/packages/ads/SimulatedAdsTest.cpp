/*
 * Exercises the simulated ad service through the interstitial, banner and video classes that use
 * it. Test switches on the simulator and the engine's network state decide what is ready, and that
 * is read at the time of asking. Showing an ad records it and puts it on screen; engine steps then
 * close it and deliver the result. A callback therefore needs at least one step after show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/ads/VideoAds.h"

using namespace wh;
using namespace wh::ads;

namespace {

struct SimulatedAdsTest : ::testing::Test {
  Engine engine;
  SimulatedAds& sim = SimulatedAds::instance();
  // The simulator is one shared instance that outlives each fixture, so its switches, counters and
  // history are reset before every test.
  SimulatedAdsTest() { sim.reset(); }
  void offline() { engine.app().internetReachability = NetworkReachability::NotReachable; }
};

TEST_F(SimulatedAdsTest, InterstitialLoadsOnlyWithInventoryNetworkAndAUnitId) {
  InterstitialAd ad("inter-1");
  EXPECT_FALSE(ad.isLoaded()) << "nothing loads before loadAd";
  ad.loadAd(AdRequest{});
  EXPECT_TRUE(ad.isLoaded());
  sim.setAvailable(false);
  EXPECT_FALSE(ad.isLoaded());
  // The ad counts as loaded again without a new loadAd: the switch hid it but did not discard the
  // request.
  sim.setAvailable(true);
  offline();
  EXPECT_FALSE(ad.isLoaded());
  engine.app().internetReachability = NetworkReachability::ViaCarrier;
  EXPECT_TRUE(ad.isLoaded()) << "availability is read when asked";

  InterstitialAd noId("");
  noId.loadAd(AdRequest{});
  EXPECT_FALSE(noId.isLoaded());
  // This counts requests, not successes, so the one from noId is included.
  EXPECT_EQ(sim.interstitialLoads(), 2);
}

TEST_F(SimulatedAdsTest, ShownInterstitialIsConsumedAndClosesOnTheNextFrame) {
  InterstitialAd ad("inter-1");
  ad.loadAd(AdRequest{});
  ad.show();
  EXPECT_FALSE(ad.isLoaded());
  ad.show();  // needs a fresh load
  // The second show found nothing loaded and left no record.
  ASSERT_EQ(sim.history().size(), 1u);
  EXPECT_EQ(sim.history()[0].kind, AdKind::Interstitial);
  EXPECT_EQ(sim.history()[0].adUnitId, "inter-1");
  EXPECT_EQ(sim.lastKind(), AdKind::Interstitial);
  EXPECT_TRUE(sim.adOnScreen());
  engine.step(0.02);
  EXPECT_FALSE(sim.adOnScreen());
}

TEST_F(SimulatedAdsTest, BannerShowsAtItsPositionOnceLoadedAndFollowsHideShowAndLifetime) {
  // Held by pointer so that the test can end the view's lifetime while the other banner is still
  // loaded.
  auto banner = std::make_unique<BannerView>("banner-1", AdSize::SmartBanner, AdPosition::Top);
  EXPECT_FALSE(sim.bannerVisible());
  banner->loadAd(AdRequest{});
  EXPECT_TRUE(sim.bannerVisible());
  EXPECT_EQ(sim.bannerPosition(), AdPosition::Top);
  EXPECT_EQ(sim.visibleBanner()->adUnitId(), "banner-1");
  banner->hide();
  EXPECT_FALSE(sim.bannerVisible());
  banner->show();
  EXPECT_TRUE(sim.bannerVisible());
  offline();
  // Losing the network hides a banner that is loaded and was told to show.
  EXPECT_FALSE(sim.bannerVisible());
  engine.app().internetReachability = NetworkReachability::ViaLocalArea;

  BannerView bottom("banner-2", AdSize::Banner, AdPosition::Bottom);
  bottom.loadAd(AdRequest{});
  banner.reset();  // the view going away takes its banner off the screen
  // Both banners were loaded, and with the first view gone the remaining one is reported.
  EXPECT_EQ(sim.bannerPosition(), AdPosition::Bottom);
  bottom.destroy();
  EXPECT_FALSE(sim.bannerVisible());
}

TEST_F(SimulatedAdsTest, VideoServiceStartsOnceAndOnlyOnASupportedDevice) {
  EXPECT_FALSE(VideoAds::isReady()) << "not ready before the service starts";
  sim.setVideoSupported(false);
  VideoAds::initialize("game-1");
  EXPECT_FALSE(VideoAds::isInitialized());
  sim.setVideoSupported(true);
  VideoAds::initialize("game-1");
  VideoAds::initialize("game-2");
  EXPECT_TRUE(VideoAds::isInitialized());
  // The first successful start keeps its id, and the later call with another id does not replace
  // it.
  EXPECT_EQ(sim.videoGameId(), "game-1");
  // Counts every call: the one on the unsupported device, the one that started the service and the
  // repeated one.
  EXPECT_EQ(sim.videoInitCalls(), 3);
  EXPECT_TRUE(VideoAds::isReady());
  EXPECT_TRUE(VideoAds::isReady("rewardedVideo"));
  sim.setVideoAvailable(false);
  EXPECT_FALSE(VideoAds::isReady());
  sim.setVideoAvailable(true);
  offline();
  EXPECT_FALSE(VideoAds::isReady());
}

TEST_F(SimulatedAdsTest, VideoResultReachesTheCallbackInALaterFrameAsSet) {
  VideoAds::initialize("game-1");
  for (ShowResult want : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
    sim.setResult(want);
    std::vector<ShowResult> got;
    VideoAds::show("rewardedVideo", ShowOptions{[&](ShowResult r) { got.push_back(r); }});
    EXPECT_TRUE(got.empty()) << "never delivered inside show";
    EXPECT_EQ(sim.lastPlacement(), "rewardedVideo");
    // The outcome is already in the history when show returns, a frame before the callback gets
    // it.
    EXPECT_EQ(sim.history().back().result, want);
    engine.step(0.02);
    EXPECT_EQ(got, std::vector<ShowResult>{want}) << toString(want);
    engine.step(0.02);
    EXPECT_EQ(got.size(), 1u) << "delivered once";
  }
  VideoAds::show();
  EXPECT_EQ(sim.lastPlacement(), "") << "the default placement";
  // Three shows in the loop and one with the default placement make 4; the count by placement
  // leaves the last one out.
  EXPECT_EQ(sim.videosShown(), 4);
  EXPECT_EQ(sim.videosShown("rewardedVideo"), 3);
}

TEST_F(SimulatedAdsTest, ResultsArriveAtTimeScaleZeroAcrossSceneLoadsAfterTheShowFrames) {
  engine.addScene("a", [](Engine& e) { e.createObject("in a"); });
  engine.addScene("b", [](Engine& e) { e.createObject("in b"); });
  engine.loadSceneNow(0);
  VideoAds::initialize("game-1");
  // The result is due on the third step: two steps leave calls at 0 and the ad on screen. The
  // scene change requested after show must not drop the callback, and the zero time scale must not
  // delay it.
  sim.setShowFrames(3);
  engine.time().timeScale = 0;
  int calls = 0;
  VideoAds::show("video", ShowOptions{[&](ShowResult) { ++calls; }});
  engine.loadScene(1);
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sim.adOnScreen());
  engine.step(0.02);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sim.adOnScreen());
}

TEST_F(SimulatedAdsTest, ShowingAVideoThatIsNotReadyOnlyReportsFailure) {
  std::vector<ShowResult> got;
  // The service was never initialized here, so no ad is shown or recorded. The failure still
  // arrives through the callback on the next frame, as other results do.
  VideoAds::show("video", ShowOptions{[&](ShowResult r) { got.push_back(r); }});
  EXPECT_FALSE(sim.adOnScreen());
  engine.step(0.02);
  EXPECT_EQ(got, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_TRUE(sim.history().empty());
}

TEST(ShowResultText, ParsesTheScriptWords) {
  struct Case {
    const char* text;
    bool ok;
    ShowResult want;
  };
  for (const Case& c : {Case{"finished", true, ShowResult::Finished}, Case{"skipped", true, ShowResult::Skipped},
                        Case{"failed", true, ShowResult::Failed}, Case{"Finished", false, ShowResult::Skipped},
                        Case{"", false, ShowResult::Skipped}}) {
    // A word that does not parse must leave the output untouched, so r keeps this starting value.
    // Matching is case-sensitive, hence the failing "Finished" case.
    ShowResult r = ShowResult::Skipped;
    EXPECT_EQ(parseShowResult(c.text, r), c.ok) << c.text;
    EXPECT_EQ(r, c.want) << c.text;
  }
}

}  // namespace
