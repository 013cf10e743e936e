/*
 * Drives the second menu through its option methods, the Escape key and the stored preferences,
 * then checks screens, stored values, sounds, log and drawing. Time advances in frames of 0.02 s,
 * so waits are written as frame counts. Values stored before start() act as an earlier session;
 * those stored after it replace what the first run wrote. The way to a level is
 * playScreenOptions(4), levelScreenOption(0), then carSelectionOptions(1), each relying on the
 * screen the one before it opened. Scenes to be loaded are registered before that last call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/MenuNotice.h"
#include "packages/localization/LocalizedText.h"
#include "tests/game/menu/MainMenuScript1Fixture.h"

using namespace wh;
using namespace wh::test;
using State = MainMenuScript1::MainMenuState;

namespace {

using MainMenuScript1Test = MainMenuScript1Fixture;

// Volumes are stored twice: as floats for the sliders, where 1 is full, and as integer switches,
// where 0 is on. Both have to agree after a first run.
TEST_F(MainMenuScript1Test, FirstRunGivesCashButNoVehicleAndFullVolumeThatLevelsReadAsOn) {
  start();
  EXPECT_EQ(get("FirstTime"), 1);
  EXPECT_EQ(get("LevelsCleared"), 1);
  EXPECT_EQ(get("Cash"), 1500);
  EXPECT_FALSE(PlayerPrefs::HasKey("Vehicle 0"));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 1.0f);
  // The level controller reads the integers: 0 is on, as the menu's switches show.
  EXPECT_EQ(get("Sound"), MainMenuScript1::ON);
  EXPECT_EQ(get("Music"), MainMenuScript1::ON);
  EXPECT_FLOAT_EQ(menu->musicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(menu->soundSlider->value(), 1.0f);
  EXPECT_EQ(menu->soundStatus, 0);
  EXPECT_EQ(menu->musicStatus, 0);
  EXPECT_EQ(menu->currentState, State::PlayScreen);
  EXPECT_TRUE(menu->activate_change_camera);
  EXPECT_FALSE(engine.log().containsPart("Analytics: "));
}

// First-run defaults fill in just what is missing: 5 and 777 survive where an empty store would
// get 1 and 1500, and "FirstTime" is still written.
TEST_F(MainMenuScript1Test, AFirstMenuStartKeepsProgressMadeElsewhere) {
  set("LevelsCleared", 5);
  set("Cash", 777);
  start();
  EXPECT_EQ(get("LevelsCleared"), 5);
  EXPECT_EQ(get("Cash"), 777);
  EXPECT_EQ(get("FirstTime"), 1);
}

// With "FirstTime" stored the defaults are skipped altogether, so the absent "LevelsCleared" stays
// absent.
TEST_F(MainMenuScript1Test, LaterStartsMirrorTheSwitchesAndWriteNoDefaults) {
  set("FirstTime", 1);
  set("Sound", 1);
  set("Music", 0);
  set("Cash", 20);
  set("freeroam", 1);
  start();
  EXPECT_EQ(menu->soundStatus, 1);
  EXPECT_EQ(menu->musicStatus, 0);
  EXPECT_EQ(get("Cash"), 20);
  EXPECT_EQ(get("Sound"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelsCleared"));
  EXPECT_FALSE(active("lvl11")) << "free roam unlocked: its cover is gone";
}

TEST_F(MainMenuScript1Test, BusOpensRedYellowWhiteAndThePaintButtonCyclesEightColours) {
  start();
  EXPECT_TRUE(active("lvl11"));
  const Color grey{0.3f, 0.3f, 0.3f, 1};
  EXPECT_EQ(menu->busMaterial[0]->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(menu->busMaterial[1]->color, (Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
  EXPECT_EQ(menu->busMaterial[2]->color, (Color{1, 1, 1, 1}));
  // The opening paint covers the first three materials; the last two keep the grey they came with.
  EXPECT_EQ(menu->busMaterial[3]->color, grey);
  EXPECT_EQ(menu->busMaterial[4]->color, grey);

  // Eight colours and then the first again, so the ninth press proves the wrap. A press paints all
  // five materials alike.
  const std::vector<Color> want = {{1, 0, 0, 1},
                                   {1, 1, 1, 1},
                                   {0, 1, 0, 1},
                                   {0.5f, 0.5f, 0.5f, 1},
                                   {0, 1, 1, 1},
                                   {0, 0, 0, 1},
                                   {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},
                                   {0, 0, 1, 1},
                                   {1, 0, 0, 1}};
  for (size_t press = 0; press < want.size(); ++press) {
    menu->ModifyColorMenu();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->busMaterial[static_cast<size_t>(i)]->color, want[press]) << press;
    // The index logged is the one just painted, before the counter moves on: the first press logs
    // 0, and so does the ninth.
    EXPECT_TRUE(logged(std::to_string(press % 8))) << press;
  }
  // Nine presses leave the counter at 9 % 8 = 1, the colour to be painted next.
  EXPECT_EQ(menu->colorCount, 1);
  EXPECT_EQ(own->oneShotCount(), 9);

  // A bus with fewer paint materials is painted where it can be.
  menu->busMaterial.resize(2);
  // Paints index 1, white, on the two materials left; the loop must stop at the list's end instead
  // of reaching for five.
  menu->ModifyColorMenu();
  EXPECT_EQ(menu->busMaterial[1]->color, (Color{1, 1, 1, 1}));
}

TEST_F(MainMenuScript1Test, AWatchedVideoPays500OnceAndTheCountersCatchUpASecondLater) {
  start();
  // Requests the video through a stored flag and mutes the menu's own sound until the video is
  // over.
  menu->CallVideoAds();
  EXPECT_EQ(get("adss_rewardVideo"), 1);
  EXPECT_FLOAT_EQ(own->volume, 0);
  // A marker text, so that the delayed refresh can be told from counters that were right already.
  menu->TotalGameCoins->text = menu->TotalGarageGameCoins->text = menu->TotalSettingGameCoins->text = "old";
  set("Finished", 1);
  frame();
  EXPECT_EQ(get("Cash"), 2000);
  EXPECT_EQ(get("Finished"), 0);
  EXPECT_TRUE(active("CashAdded"));
  EXPECT_FLOAT_EQ(own->volume, 1);
  frames(47);  // 0.94 s after the credit
  EXPECT_EQ(menu->TotalGarageGameCoins->text, "old");
  // 51 frames are 1.02 s, just past the one-second delay.
  frames(4);
  EXPECT_EQ(menu->TotalGameCoins->text, "2000");
  EXPECT_EQ(menu->TotalGarageGameCoins->text, "2000");
  EXPECT_EQ(menu->TotalSettingGameCoins->text, "2000");
  // Two more seconds without another payment: the credit cleared "Finished", and that is what
  // keeps it from being paid again.
  frames(100);
  EXPECT_EQ(get("Cash"), 2000);
}

TEST_F(MainMenuScript1Test, TheMenuInterstitialIsAskedForFiveSecondsIn) {
  start();
  frames(243);  // 4.88 s in
  EXPECT_EQ(get("adss_clear"), 0);
  // The time above includes one frame run by start(): 244 * 0.02 = 4.88 s. Eight more make 5.04 s,
  // so the request falls between the two checks.
  frames(8);
  EXPECT_EQ(get("adss_clear"), 1);
}

TEST_F(MainMenuScript1Test, OfflineNoAdIsAskedForAndTheVideoButtonShowsTheNotice) {
  // Set before start() so that the menu is offline from its first frame.
  engine.app().internetReachability = NetworkReachability::NotReachable;
  start();
  menu->CallVideoAds();
  EXPECT_EQ(get("adss_rewardVideo"), 0);
  // With no video to play the menu must not be muted, since nothing would turn the sound back on.
  EXPECT_FLOAT_EQ(own->volume, 1);
  EXPECT_TRUE(active("NoInternet"));
  // 1.98 s; the two frames after it make 2.02 s, so the notice lasts two seconds.
  frames(99);
  EXPECT_TRUE(active("NoInternet"));
  frames(2);
  EXPECT_FALSE(active("NoInternet"));
  // Goes on to about 6 s, beyond the moment at which an online menu asks for its interstitial.
  frames(200);
  EXPECT_EQ(get("adss_clear"), 0);
  EXPECT_FALSE(menu->InternetStatus());
}

TEST_F(MainMenuScript1Test, PlayScreenActions) {
  start();
  set("Cash", 321);
  PlayerPrefs::SetFloat("SoundVolume", 0.4f);
  struct Case {
    int action;
    std::string url;
    State state;
    const char* shown;
  };
  // Settings comes last because it leaves the play screen, which the other rows expect to remain.
  const std::vector<Case> cases = {
      {0, "https://f.example/", State::PlayScreen, "Play"},
      {1, "https://s.example/", State::PlayScreen, "Play"},
      {3, "", State::PlayScreen, "Play"},
      {5, "https://i.example/", State::PlayScreen, "Play"},
      {6, "https://t.example/", State::PlayScreen, "Play"},
      {7, "", State::PlayScreen, "Play"},
      {-1, "", State::PlayScreen, "Play"},
      {2, "", State::SettingsScreen, "Settings"},
  };
  int clicks = own->oneShotCount();
  for (const Case& c : cases) {
    const size_t urls = engine.app().openedURLs().size();
    menu->playScreenOptions(c.action);
    // An unknown action clicks as well: the sound does not depend on the action being valid.
    EXPECT_EQ(own->oneShotCount(), ++clicks) << c.action;
    if (c.url.empty()) {
      EXPECT_EQ(engine.app().openedURLs().size(), urls) << c.action;
    } else {
      EXPECT_EQ(engine.app().openedURLs().back(), c.url);
    }
    EXPECT_EQ(menu->currentState, c.state) << c.action;
    EXPECT_TRUE(active(c.shown)) << c.action;
  }
  // Rows 3, 7 and -1 open nothing, yet two lines are logged: 3 is a known option, 7 and -1 are
  // not.
  EXPECT_EQ(engine.log().count("Invalid argument in Play Screen Dialogue"), 2u);
  EXPECT_FALSE(engine.app().quitRequested());
  EXPECT_FALSE(active("Play"));
  EXPECT_EQ(menu->TotalSettingGameCoins->text, "321");
  // Opening the settings reads the 0.4 stored after start() into the slider, and the listener
  // follows.
  EXPECT_FLOAT_EQ(menu->soundSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(engine.listenerVolume, 0.4f);

  menu->setting_back();
  menu->playScreenOptions(4);
  EXPECT_EQ(menu->currentState, State::LevelSelectionScreen);
  EXPECT_TRUE(active("Levels"));
  EXPECT_FALSE(active("Play"));
  EXPECT_EQ(menu->TotalGameCoins->text, "321");
  EXPECT_TRUE(logged("levels cleared1"));
}

TEST_F(MainMenuScript1Test, BackKeyByScreen) {
  start();
  menu->playScreenOptions(4);
  menu->levelScreenOption(0);
  ASSERT_EQ(menu->currentState, State::VehicleSelectionScreen);
  ASSERT_TRUE(active("StandCamera"));
  set("Cash", 55);
  // Escape goes back one screen at a time: showroom, level list, play screen, and from there it
  // quits. The stand camera has to go off with the showroom.
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_EQ(menu->currentState, State::LevelSelectionScreen);
  EXPECT_FALSE(active("Showroom"));
  EXPECT_TRUE(active("Levels"));
  EXPECT_FALSE(active("StandCamera"));
  EXPECT_EQ(menu->TotalGameCoins->text, "55");
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_EQ(menu->currentState, State::PlayScreen);
  EXPECT_TRUE(active("Play"));
  EXPECT_FALSE(engine.app().quitRequested());

  // The state is set by hand, without a load, to show that Escape neither leaves the loading
  // screen nor quits.
  menu->currentState = State::LoadingScreen;
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_EQ(menu->currentState, State::LoadingScreen);
  EXPECT_FALSE(engine.app().quitRequested());
  menu->currentState = State::PlayScreen;
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(MainMenuScript1Test, LoadingBarIsDrawnOnlyWhileLoading) {
  start();
  engine.screen().setResolution(800, 480, true);
  // A half-full counter on the play screen draws nothing: the screen decides, not the counter.
  menu->counter = 50;
  frame();
  EXPECT_TRUE(engine.gui().draws().empty());
  menu->currentState = State::LoadingScreen;
  frame();
  const auto& d = engine.gui().draws();
  ASSERT_EQ(d.size(), 3u);
  auto is = [](const GuiDraw& g, const char* tex, UIRect r) {
    EXPECT_EQ(g.texture->name, tex);
    EXPECT_FLOAT_EQ(g.rect.x, r.x);
    EXPECT_FLOAT_EQ(g.rect.y, r.y);
    EXPECT_FLOAT_EQ(g.rect.w, r.w);
    EXPECT_FLOAT_EQ(g.rect.h, r.h);
  };
  // On 800 x 480 the bar is a tenth of the height, 48, at the bottom edge, y 432. A counter of 50
  // makes the blue part 400 wide, and the truck, 80 wide, sits on top of the bar at that same x.
  // Black comes first, since later draws cover earlier ones.
  is(d[0], "black", {0, 432, 800, 48});
  is(d[1], "truck", {400, 384, 80, 48});
  is(d[2], "blue", {0, 432, 400, 48});
  frame();
  EXPECT_EQ(engine.gui().draws().size(), 3u) << "each pass starts afresh";
  menu->currentState = State::PlayScreen;
  frame();
  EXPECT_TRUE(engine.gui().draws().empty());
}

TEST_F(MainMenuScript1Test, PlayOnAnOwnedVehicleStoresItAndLoadsTheChosenLevel) {
  int built = 0;
  engine.addScene(
      "Level 2",
      [&](Engine& e) {
        ++built;
        e.createObject("LevelTwo");
      },
      2);
  start();
  set("LevelsCleared", 2);
  set("Vehicle 1", 1);
  menu->playScreenOptions(4);
  menu->levelScreenOption(0);
  // Steps from vehicle 0 to 1, the owned one; play on vehicle 0 would be refused.
  menu->carSelectionOptions(3);
  menu->carSelectionOptions(1);
  EXPECT_EQ(menu->currentState, State::LoadingScreen);
  EXPECT_EQ(get("SelectedVehicle"), 1);
  EXPECT_EQ(get("LoadLevel"), 2);
  EXPECT_EQ(get("adss_clear"), 0) << "play asks for no interstitial in this menu";
  EXPECT_TRUE(active("Loading"));
  EXPECT_FALSE(active("StandCamera"));
  EXPECT_EQ(menu->LoadingCounter->text, "0%");
  // The text is written before the counter moves, so it trails by one step: "0%" is shown while
  // the counter is already 2.
  EXPECT_FLOAT_EQ(menu->counter, 2);
  frame();  // the load reaches 0.9
  EXPECT_EQ(menu->LoadingCounter->text, "2%");
  frame();  // and completes: the menu is gone with its scene
  // From here on menu points to a destroyed object, so the checks go through the engine and the
  // local count.
  EXPECT_EQ(built, 1);
  EXPECT_NE(engine.find("LevelTwo"), nullptr);
  EXPECT_EQ(engine.find("Menu"), nullptr);
}

TEST_F(MainMenuScript1Test, LoadingCounterKeepsItsOwnPaceAndRoundsHalvesToEven) {
  engine.addScene(
      "Level 1", [](Engine& e) { e.createObject("LevelOne"); }, 1);
  start();
  set("Vehicle 0", 1);
  menu->playScreenOptions(4);
  menu->levelScreenOption(0);
  menu->carSelectionOptions(1);
  // The next line uses the load operation, so the test has to stop here if none was started.
  ASSERT_TRUE(menu->loadingProgress);
  menu->loadingProgress->allowSceneActivation = false;  // the level holds at 0.9 for as long as we look
  // The first entry is the text at the moment of play; entry n is the text after n frames.
  std::vector<std::string> shown{menu->LoadingCounter->text};
  for (int step = 2; step <= 34; ++step) {
    frame();
    shown.push_back(menu->LoadingCounter->text);
    if (step == 30) {
      // The counter gains 2 a frame up to 60, here 2 * 30, and 0.5 a frame after that. The text
      // trails by one step, so entry 29 is 58 and entries 30 to 33 come from 60, 60.5, 61 and
      // 61.5.
      EXPECT_FLOAT_EQ(menu->counter, 60);
    }
  }
  EXPECT_EQ(shown[0], "0%");
  EXPECT_EQ(shown[29], "58%");
  EXPECT_EQ(shown[30], "60%");
  EXPECT_EQ(shown[31], "60%") << "60.5 goes to the even 60";
  EXPECT_EQ(shown[32], "61%");
  EXPECT_EQ(shown[33], "62%") << "61.5 goes to the even 62";
  // Enough frames to run far past 100 at that pace, so the counter must settle there while the
  // level is held.
  for (int step = 0; step < 700; ++step) frame();
  EXPECT_NEAR(menu->counter, 100, 0.06);
  EXPECT_EQ(engine.find("LevelOne"), nullptr);
  menu->loadingProgress->allowSceneActivation = true;
  // One frame after the release the scenes change, and the menu goes with its scene.
  frame();
  EXPECT_NE(engine.find("LevelOne"), nullptr);
}

TEST_F(MainMenuScript1Test, ALevelMissingFromTheBuildBringsTheShowroomBack) {
  // No scene is registered in this test, so the load of level 3 cannot begin. The menu has to undo
  // its loading screen and bring back the state, the panel and the stand camera together.
  start();
  set("Vehicle 0", 1);
  set("LevelsCleared", 3);
  menu->playScreenOptions(4);
  menu->levelScreenOption(0);
  menu->carSelectionOptions(1);
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
  EXPECT_TRUE(active("Showroom"));
  EXPECT_TRUE(active("StandCamera"));
  EXPECT_FALSE(active("Loading"));
  EXPECT_TRUE(logged("Level 3 cannot be loaded: there is no such level scene"));
  MenuNotice* notice = MenuNotice::current(engine);
  ASSERT_NE(notice, nullptr) << "the player is told why";
  EXPECT_EQ(notice->gameObject().getComponent<LocalizedText>()->term, "notice.level_unavailable");
}

}  // namespace
