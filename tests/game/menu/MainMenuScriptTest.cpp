// The menu controller on the game's menu scene: first-run defaults, the video reward, the back key, the play
// screen's actions, the ad calls and the level load.
#include <cmath>
#include <string>
#include <vector>

#include "game/menu/MenuNotice.h"
#include "tests/game/menu/MenuFixture.h"

using namespace wh;
using namespace wh::test;

namespace {

using MainMenuTest = MenuFixture;

// The fixture's store holds nothing but firstTimeUser 1, so FirstTime is absent and opening the
// menu has to write the whole set of defaults.
TEST_F(MainMenuTest, FirstRunWritesTheDefaultsOfTheWholeGame) {
  engine.time().timeScale = 0;  // as a level's clear leaves it
  MainMenuScript& m = open();
  EXPECT_EQ(get("FirstTime"), 1);
  EXPECT_EQ(get("LevelsCleared"), 1);
  EXPECT_EQ(get("Vehicle 0"), 1);
  EXPECT_EQ(get("Cash"), 1000);
  // On (the switches' 0) at full volume.
  EXPECT_EQ(engine.store().kindOf("Sound"), StoreKind::Int);
  EXPECT_EQ(get("Sound"), 0);
  EXPECT_EQ(get("Music"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 1.0f);
  EXPECT_EQ(m.musicSlider->value(), 1.0f);
  EXPECT_EQ(m.soundSlider->value(), 1.0f);
  EXPECT_EQ(m.soundStatus, MainMenuScript::ON);
  EXPECT_EQ(m.bgMusic->volume, 1.0f);
  EXPECT_EQ(engine.listenerVolume, 1.0f);
  // The 0 set before the scene was opened has to be gone: opening the menu puts the time scale
  // back to 1.
  EXPECT_EQ(engine.time().timeScale, 1.0);
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
  // The event carries no level suffix here. With firstTimeUser 2 the number of cleared levels is
  // appended, as in MainMenu_Start_5 in the next test.
  EXPECT_TRUE(sent("MainMenu_Start"));
  // open() has already run one frame. The environment is looked for only after a second one,
  // because its scene joins the menu's instead of replacing it.
  frame();
  EXPECT_TRUE(engine.find("Environment")) << "the environment scene is loaded beside the menu";
  EXPECT_TRUE(engine.find("PlayScreen"));

  // The start cover goes after 1.5 s.
  EXPECT_TRUE(shown("StartLoadingPanel"));
  // Two frames of 0.02 s have passed, so this reaches 1.44 s, just short of the limit, and the
  // next run reaches 1.64 s, just past it.
  run(1.4);
  EXPECT_TRUE(shown("StartLoadingPanel"));
  run(0.2);
  EXPECT_FALSE(shown("StartLoadingPanel"));
}

// Stored progress with FirstTime missing takes a middle path: the volumes and FirstTime are
// written, while levels, cash and the first vehicle are left alone.
TEST_F(MainMenuTest, APlayerWithProgressButNoFirstTimeKeepsIt) {
  set("LevelsCleared", 5);
  set("Cash", 777);
  set("firstTimeUser", 2);
  open();
  EXPECT_EQ(get("LevelsCleared"), 5);
  EXPECT_EQ(get("Cash"), 777);
  // HasKey is needed because GetInt would read 0 both for an absent key and for a stored 0. It
  // shows that the vehicle default was skipped.
  EXPECT_FALSE(PlayerPrefs::HasKey("Vehicle 0"));
  EXPECT_EQ(get("FirstTime"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 1.0f);
  EXPECT_TRUE(sent("MainMenu_Start_5"));
}

// With FirstTime at 1 the defaults are skipped and the stored switches are copied into the
// script's status fields, 1 meaning off and 0 on.
TEST_F(MainMenuTest, LaterStartsMirrorTheSwitchesAndKeepTheVolumes) {
  set("FirstTime", 1);
  set("LevelsCleared", 2);
  set("Cash", 50);
  set("Sound", 1);
  set("Music", 0);
  MainMenuScript& m = open();
  EXPECT_EQ(m.soundStatus, MainMenuScript::OFF);
  EXPECT_EQ(m.musicStatus, MainMenuScript::ON);
  EXPECT_EQ(get("Cash"), 50);
  EXPECT_EQ(get("Sound"), 1) << "no first-run volumes over the switch";
}

// Finished at 1 marks a video whose reward is still owed. The first-run cash of 1000 plus a reward
// of 1000 gives 2000.
TEST_F(MainMenuTest, AFinishedVideoPaysOnceAndTheEffectUpdatesTheGarageCounter) {
  set("Finished", 1);
  MainMenuScript& m = open();
  // Several frames run on purpose: if the flag were not cleared with the payment, each further
  // frame could pay another 1000.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(get("Cash"), 2000);
  EXPECT_EQ(get("Finished"), 0);
  EXPECT_TRUE(shown("CashAddedEffect"));
  EXPECT_EQ(m.gameObject().getComponent<AudioSource>()->volume, 1.0f);
  run(1.1);
  // The stored cash rises at once, but the garage label is only checked after the effect has had
  // over a second to run.
  EXPECT_EQ(m.TotalGarageGameCoins->text, "2000");
  run(1.0);
  EXPECT_FALSE(shown("CashAddedEffect"));
  EXPECT_EQ(get("Cash"), 2000);
}

// One menu walks through each screen in turn. Every leg has to end where the next one can start,
// since click() finds only buttons that can be tapped at that moment.
TEST_F(MainMenuTest, BackKeyStepsBackOneScreenAndQuitsFromThePlayScreen) {
  MainMenuScript& m = openAndWait();
  // The key press is only queued in the input; the frame after it is what lets the menu react.
  auto back = [&] {
    engine.input().pressKey(Key::Escape);
    frame();
  };
  ASSERT_TRUE(click("SettingsButton"));
  back();
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
  EXPECT_FALSE(shown("SettingsScreen"));
  EXPECT_TRUE(shown("PlayScreen"));

  ASSERT_TRUE(click("PlayButton"));
  back();
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
  EXPECT_FALSE(shown("LevelScreen"));

  toShowroom();
  set("Cash", 4321);
  // Cash was changed behind the menu's back, so the level screen shows 4321 only if stepping back
  // reads the store again.
  back();
  EXPECT_EQ(m.currentState, Screen::LevelSelectionScreen);
  EXPECT_FALSE(shown("ShowroomScreen"));
  EXPECT_TRUE(shown("LevelScreen"));
  EXPECT_EQ(m.TotalGameCoins->text, "4321");
  EXPECT_FALSE(engine.app().quitRequested());

  // The last step left the level list open, so the level is tapped directly; toShowroom() would
  // look for PlayButton and fail.
  ASSERT_TRUE(click("Level1"));
  ASSERT_TRUE(click("ShowroomPlay"));
  // This has to come before the next frame. Otherwise the level could replace the menu and the
  // back key would have no loading screen to act on.
  m.loadingProgress->allowSceneActivation = false;  // hold the load on the loading screen
  back();
  EXPECT_EQ(m.currentState, Screen::LoadingScreen);
  EXPECT_TRUE(shown("LoadingScreen"));
  EXPECT_FALSE(engine.app().quitRequested());
  m.loadingProgress->allowSceneActivation = true;
  // With activation allowed, this frame brings the level in and the menu goes with its scene, so m
  // must not be used from here on.
  frame();
  EXPECT_TRUE(engine.find("Level 1 scene"));
}

// The key alone only opens the dialog; the request to quit comes from the button in it.
TEST_F(MainMenuTest, BackKeyOnThePlayScreenAsksThenQuits) {
  openAndWait();
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_FALSE(engine.app().quitRequested());
  EXPECT_TRUE(shown("QuitDialog"));
  ASSERT_TRUE(click("QuitYes"));
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(MainMenuTest, PlayScreenActionsOpenTheLinksAndRefuseUnknownCodes) {
  MainMenuScript& m = openAndWait();
  // The codes are given in the order of the expected list: 0 opens facebooklink, 1 sharelink, 3
  // moreappslink and 5 RateUsLink.
  for (int code : {0, 1, 3, 5}) m.playScreenOptions(code);
  EXPECT_EQ(engine.app().openedURLs(),
            (std::vector<std::string>{m.facebooklink, m.sharelink, m.moreappslink, m.RateUsLink}));
  // One code above the table and one below it. The log is cleared for each, so the line from 7
  // cannot pass for the line from -1.
  for (int code : {7, -1}) {
    engine.log().clear();
    m.playScreenOptions(code);
    EXPECT_TRUE(logged("Invalid argument in Play Screen Dialogue")) << code;
    EXPECT_EQ(m.currentState, Screen::PlayScreen);
  }
  // Four links and two refused codes make six clicks, so the sound plays even when the code is
  // unknown. ExitButton is tapped only after this count.
  EXPECT_EQ(m.gameObject().getComponent<AudioSource>()->oneShotCount(), 6) << "every action clicks";
  EXPECT_FALSE(engine.app().quitRequested());
  ASSERT_TRUE(click("ExitButton"));
  EXPECT_TRUE(engine.app().quitRequested());
}

// The adss_ keys are request flags in the store: going online or offline decides whether a call
// sets them. A flag that was not set reads as 0.
TEST_F(MainMenuTest, VideoCallRequestsOnlineAndShowsTheNoticeOffline) {
  MainMenuScript& m = openAndWait();
  engine.app().internetReachability = NetworkReachability::NotReachable;
  ASSERT_TRUE(click("FreeCash"));
  EXPECT_EQ(get("adss_rewardVideo"), 0);
  EXPECT_TRUE(shown("NoInternetCanvas"));
  // The notice lasts about two seconds: it still stands after 1.9 s and is gone after 2.1 s.
  run(1.9);
  EXPECT_TRUE(shown("NoInternetCanvas"));
  run(0.2);
  EXPECT_FALSE(shown("NoInternetCanvas"));
  m.CallMenuAds();
  EXPECT_EQ(get("adss_clear"), 0);

  // A mobile data connection counts as online just as well, so the same call now sets its flag.
  engine.app().internetReachability = NetworkReachability::ViaCarrier;
  m.CallMenuAds();
  EXPECT_EQ(get("adss_clear"), 1);
  ASSERT_TRUE(click("FreeCash"));
  EXPECT_EQ(get("adss_rewardVideo"), 1);
  EXPECT_EQ(m.gameObject().getComponent<AudioSource>()->volume, 0.0f) << "silent while the video plays";
  // The simulated video needs some frames to be requested, played and reported before the 1000 is
  // added to the first-run 1000.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(get("Cash"), 2000) << "the video was watched to the end";
  EXPECT_EQ(m.gameObject().getComponent<AudioSource>()->volume, 1.0f);
}

TEST_F(MainMenuTest, AVideoNotWatchedToTheEndPaysNothing) {
  MainMenuScript& m = openAndWait();
  sim.setResult(ads::ShowResult::Skipped);
  ASSERT_TRUE(click("FreeCash"));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(get("Cash"), 1000);
  EXPECT_EQ(m.gameObject().getComponent<AudioSource>()->volume, 0.0f);
  // With no video to offer, the tap leads to a notice that has its own button, unlike the offline
  // notice, which goes by itself.
  sim.setAvailable(false);
  ASSERT_TRUE(click("FreeCash"));
  frame();
  EXPECT_TRUE(shown("NoAdsAvailable")) << "the ad object's own notice";
  EXPECT_TRUE(click("NoAdsOk"));
  EXPECT_FALSE(shown("NoAdsAvailable"));
}

TEST_F(MainMenuTest, LoadingShowsAFixedPaceUntilTheLevelIsIn) {
  MainMenuScript& m = openAndWait();
  toShowroom();
  ASSERT_TRUE(click("ShowroomPlay"));
  // Holding the activation keeps the loading screen up for as many frames as the test wants to
  // count.
  m.loadingProgress->allowSceneActivation = false;
  // The first entry is read before any frame, so texts[i] is the label after i frames: 2 points a
  // frame up to 60, then half a point.
  std::vector<std::string> texts{m.LoadingCounter->text};
  for (int i = 0; i < 33; ++i) {
    frame();
    texts.push_back(m.LoadingCounter->text);
  }
  EXPECT_EQ(texts[0], "0%");
  EXPECT_EQ(texts[29], "58%");
  EXPECT_EQ(texts[30], "60%");
  EXPECT_EQ(texts[31], "60%") << "60.5 goes to the even neighbour";
  EXPECT_EQ(texts[32], "61%");
  EXPECT_EQ(texts[33], "62%") << "61.5 goes to the even neighbour";
  // The counter is one step ahead of the label: the last label was made from 61.5, and the half
  // step after it gives 62.
  EXPECT_FLOAT_EQ(m.counter, 62.0f);
  m.loadingProgress->allowSceneActivation = true;
  frame();
  EXPECT_TRUE(engine.find("Level 1 scene"));
  EXPECT_FALSE(engine.findObjectOfType<MainMenuScript>(true)) << "the level replaced the menu";

  struct Case {
    float counter;
    const char* shown;
  };
  // The same rounding without the scene: halves go to the even number, and 99.96 already reads as
  // 100%.
  for (const Case& c : {Case{0, "0%"}, Case{42, "42%"}, Case{60.5f, "60%"}, Case{61.5f, "62%"}, Case{99.96f, "100%"},
                        Case{100, "100%"}})
    EXPECT_EQ(MainMenuScript::loadingText(c.counter), c.shown) << c.counter;
}

// FirstTime is stored beforehand, which skips the first-run defaults, so vehicle 0 has to be
// granted by hand or play would stop at the ownership check.
TEST_F(MainMenuTest, ALevelThatIsNotInTheBuildLeavesTheMenuUsable) {
  set("FirstTime", 1);
  set("LevelsCleared", 3);
  set("Vehicle 0", 1);
  MainMenuScript& m = openAndWait();
  // The fixture registers level scenes 1 and 3 only, so 2 is a plausible number without a scene,
  // and the others lie at or beyond the edges.
  for (int stored : {2, 0, 15, 30, -4}) {
    SCOPED_TRACE(stored);
    // Tapping a level stores its own number in LoadLevel, so the bad number has to be written
    // after this walk.
    toShowroom();
    set("LoadLevel", stored);
    engine.log().clear();
    ASSERT_TRUE(click("ShowroomPlay"));
    EXPECT_TRUE(logged("Level " + std::to_string(stored) + " cannot be loaded: there is no such level scene"));
    EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
    EXPECT_TRUE(shown("ShowroomScreen"));
    EXPECT_FALSE(shown("LoadingScreen"));
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_NE(MenuNotice::current(engine), nullptr) << "the player is told why";
    EXPECT_EQ(text("MenuNotice"), english("notice.level_unavailable"));
    EXPECT_TRUE(engine.findObjectOfType<MainMenuScript>()) << "still in the menu";
    // Both back buttons are needed to reach the play screen again, where the next toShowroom()
    // starts.
    ASSERT_TRUE(click("ShowroomBack"));
    ASSERT_TRUE(click("LevelsBack"));
  }
  // After five refusals a level that exists still loads, so the failed attempts left no loading
  // state behind.
  toShowroom(3);
  ASSERT_TRUE(click("ShowroomPlay"));
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(engine.find("Level 3 scene"));
}

}  // namespace
