// Every screen of the game walked as a player's finger would: on each, every button a finger can reach is
// tapped at its centre through the hit test, from a fresh game, and what its operation must do is checked.
#include <gtest/gtest.h>

#include "game/access/AccessSettings.h"
#include "game/menu/DisplaySettings.h"

#include <functional>
#include <map>

#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "game/play/IntroLevelManager.h"
#include "game/vehicle/LightController.h"
#include "game/vehicle/ReversingKit.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

using State = GameControllerScript::GameState;
using Step = std::function<void(GameWalk&)>;

// Ways to a screen --------------------------------------------------------------------------------------------

void tapOrFail(GameWalk& w, const std::string& name) {
  // ASSERT_TRUE leaves only this function when the tap fails. The step that called it goes on with
  // its next tap, so the test itself has to ask HasFatalFailure() once a way has been walked.
  ASSERT_TRUE(w.tap(name));
  // The game runs on briefly between taps, so that the screen opened by one tap can be up before
  // the next tap looks for its button.
  w.run(0.1);
}

// Builds a way into one of the two menus, named by `which`, and on through `taps` in order. Both
// are captured by value because the step is kept in the static screen table and runs long after
// this call has returned, once for the reachability check and once more for each press on that
// screen.
Step menu(const std::string& which, std::vector<std::string> taps = {}) {
  return [which, taps](GameWalk& w) {
    // The variable lives outside the walk, so each way names its menu afresh, and does so before
    // scene 0 loads. Set after the load, it would come too late for the menu being built.
    startUpMenu = which;
    w.engine.loadSceneNow(0);
    // Both conditions must hold at once: the play button up and the loading panel gone. If the
    // wait runs out, the lambda returns here and none of the taps is tried.
    ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
    for (const auto& t : taps) tapOrFail(w, t);
  };
}
// Joins two ways into one, run in order on the same game. A fatal failure in `first` returns only
// from `first`, so `more` still runs; the test sees the failure after the whole way.
Step then(Step first, Step more) {
  return [first, more](GameWalk& w) {
    first(w);
    more(w);
  };
}
// Cuts the network before `s` starts, so the scene load and the taps on the way already happen
// offline. The FreeCash tap that ends such a way then brings up the notice instead of a video.
Step offline(Step s) {
  return [s](GameWalk& w) {
    w.engine.app().internetReachability = NetworkReachability::NotReachable;
    s(w);
  };
}
// A device with a tilt sensor: the control dialog offers tilt.
Step withTiltSensor(Step s) {
  // The sensor has to be present before the level loads, since the way in `s` runs right up to the
  // control dialog and its choices. Without this wrapper the same dialog leaves only the other
  // choices in reach.
  return [s](GameWalk& w) {
    w.engine.input().setAccelerometerPresent(true);
    s(w);
  };
}
// Videos are made unavailable before the way is walked, because its last tap is the one that asks
// for a video and must find none.
Step noVideos(Step s) {
  return [s](GameWalk& w) {
    ads::SimulatedAds::instance().setAvailable(false);
    s(w);
  };
}

// Into level `n` up to the control dialog; `taps` follow.
Step level(int n, std::vector<std::string> taps = {}) {
  // Uses `n` twice: as the stored LoadLevel value and as the scene index to load. Both keys are
  // written before the scene loads, so that the level starts with them in place.
  return [n, taps](GameWalk& w) {
    w.store->setInt("LoadLevel", n);
    w.store->setInt("firstTimeUser", 1);
    w.engine.loadSceneNow(n);
    // The level controller may not be there yet while the scene starts, so the pointer is tested
    // before its state is read. Waiting for isControlSelection matters because the first of `taps`
    // usually answers that dialog.
    ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
    for (const auto& t : taps) tapOrFail(w, t);
  };
}
// The order is fixed: ControlButtons answers the control dialog and moves the level to
// isWaitForStart, and only then does the engine button take it to isGamePlay.
const std::vector<std::string> kDriving = {"ControlButtons", "Engine ON/OFF"};
// Driving, with the controls' tutorial already seen.
Step driving() {
  // With Tutorial left unset, the same two taps end on the ButtonsTutorial panel, which is how the
  // "controls tutorial" screen is reached. The key is therefore stored before the level loads, and
  // the way ends on the plain HUD.
  return [](GameWalk& w) {
    w.store->setInt("Tutorial", 1);
    level(1, kDriving)(w);
  };
}
// The level's end, as the game brings it about.
Step cleared(bool online = true) {
  // Drives level 1 as far as a running engine, then calls LevelClear() on the controller directly,
  // so no route has to be driven. With `online` false the network is cut first and stays cut
  // through the level and its end dialog.
  return [online](GameWalk& w) {
    if (!online) w.engine.app().internetReachability = NetworkReachability::NotReachable;
    driving()(w);
    w.level()->LevelClear();
    w.run(0.1);
  };
}
// The losing counterpart of cleared(): the same start on level 1, ended by a direct call to
// gameOver(), with a short run for the dialog to come up.
Step lost() {
  return [](GameWalk& w) {
    driving()(w);
    w.level()->gameOver();
    w.run(0.1);
  };
}

// What a tap must do ------------------------------------------------------------------------------------------

Step showsOnly(std::string shown, std::string gone) {
  // Checks that `shown` is up and `gone` is not. An empty `gone` skips the second half, for panels
  // that open without a named screen having to close, such as showsOnly("NoInternet", "").
  return [shown, gone](GameWalk& w) {
    EXPECT_TRUE(w.shown(shown)) << shown;
    if (!gone.empty()) {
      EXPECT_FALSE(w.shown(gone)) << gone;
    }
  };
}
// Compares the stored integer after the tap. The key is held as a std::string, so literals and the
// names from the prefs table can both be passed.
Step stored(std::string key, int value) {
  return [key, value](GameWalk& w) { EXPECT_EQ(w.store->getInt(key), value) << key; };
}
// Exactly one address may have been opened since the game began, so a button that opens two fails,
// as does a way that opened one before the tap. The size check is fatal because the next line
// reads element 0.
Step opensLink() {
  return [](GameWalk& w) {
    ASSERT_EQ(w.engine.app().openedURLs().size(), 1u);
    EXPECT_EQ(w.engine.app().openedURLs()[0].rfind("https://", 0), 0u) << w.engine.app().openedURLs()[0];
  };
}
// Expects a scene change and, if `event` is given, that the event was sent. The 0.5 s run comes on
// top of the 0.1 s after the tap, so the change has 0.6 s to happen. Events of the end dialogs
// carry the level being left: loads(2, "Level_Complete_Next_1") goes to scene 2 from level 1.
Step loads(int scene, std::string event = "") {
  return [scene, event](GameWalk& w) {
    w.run(0.5);
    EXPECT_EQ(w.engine.activeSceneIndex(), scene);
    // For a restart the scene index proves little, as it is 1 both before and after the tap. There
    // the event is what tells a restart from a button that did nothing.
    if (!event.empty()) {
      EXPECT_TRUE(w.sent(event)) << event;
    }
  };
}
// Runs two checks on the same game, `a` first. A failure in `a`, even a fatal one, does not keep
// `b` from running, so one press can report both.
Step both(Step a, Step b) {
  return [a, b](GameWalk& w) {
    a(w);
    b(w);
  };
}
// Checks the level controller's state after the tap. The controller is asserted first, so a scene
// without one gives a failure and not a null dereference.
Step state(State s) {
  return [s](GameWalk& w) {
    ASSERT_TRUE(w.level());
    EXPECT_EQ(w.level()->currentState, s);
  };
}
// Takes a pointer to a bool member of LightController, so one helper serves the headlights, both
// indicators and the hazard lights. Each press starts from a fresh game, and a single tap must
// leave the flag on.
Step lights(bool LightController::*flag) {
  return [flag](GameWalk& w) {
    auto* l = w.level()->playerLights.get();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->*flag);
  };
}
// The same idea for sound: a pointer to the member that holds the audio source. The source must
// exist and must still be playing 0.1 s after the tap, when the check runs.
Step sounds(Ref<AudioSource> LightController::*source) {
  return [source](GameWalk& w) {
    auto* l = w.level()->playerLights.get();
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->*source);
    EXPECT_TRUE((l->*source)->isPlaying());
  };
}

// A level chosen off the free-roam screen: stored, the showroom up; there the first vehicle bought and play
// loads that level.
Step playsFromShowroom(int n) {
  // Follows the whole path for one free-roam level. For 21: LoadLevel is 21, the showroom replaces
  // the free-roam screen, then scene 21 loads and Level_21_Start is sent. The purchase cannot be
  // left out, since in this menu Play with a vehicle not yet bought only brings up the showroom
  // message.
  return [n](GameWalk& w) {
    stored("LoadLevel", n)(w);
    showsOnly("ShowroomScreen", "FreeRoamScreen")(w);
    tapOrFail(w, "ShowroomBuy");
    tapOrFail(w, "ShowroomPlay");
    // Waits for the scene with a limit of 10 instead of the fixed half second of loads(), and goes
    // on as soon as the level is active.
    EXPECT_TRUE(w.runUntil([&] { return w.engine.activeSceneIndex() == n; }, 10)) << "level " << n << " loads";
    EXPECT_TRUE(w.sent("Level_" + std::to_string(n) + "_Start"));
  };
}
// Stores the unlock before the menu in `s` is loaded, so the level list is built with free roam
// open and its tile can be tapped on the way.
Step freeRoamOpen(Step s) {
  return [s](GameWalk& w) {
    w.store->setInt("freeroam", 1);
    s(w);
  };
}

// One place in the game and the way to it. `name` is the key that Press rows refer to, so it must
// be unique and spelled the same there: the lookup by name keeps the last match. `reach` always
// starts from a new GameWalk and must not count on anything an earlier screen left behind.
struct Screen {
  std::string name;
  std::string root;  ///< the object the screen's own buttons sit under
  Step reach;
};

// One button on one screen and what must be true after it is tapped. `screen` is a Screen::name,
// `button` the object's name in the scene, and `expect` runs 0.1 s after the tap on the same game.
struct Press {
  std::string screen, button;
  Step expect;
};

// The table is built on the first call and kept. The same panel may appear several times under
// different names when its buttons differ by situation, as the control dialog does with and
// without a tilt sensor. A new entry here also needs a row in presses() for each button in reach
// on it.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> s = {
      {"menu", "PlayScreen", menu("MainMenu")},
      {"menu settings", "SettingsScreen", menu("MainMenu", {"SettingsButton"})},
      {"menu level list", "LevelScreen", menu("MainMenu", {"PlayButton"})},
      {"menu level list, all open, at its end", "LevelScreen",
       [](GameWalk& w) {
         // The progress is stored before the menu loads, because the list takes its open levels
         // and its starting position from it.
         w.store->setInt("FirstTime", 1);
         w.store->setInt("LevelsCleared", 14);
         menu("MainMenu", {"PlayButton"})(w);
         w.run(1.2);  // the list slides to the highest level by itself (a little past the end)
         // Each drag pulls 700 to the left, from x 750 to 50, and four of them make 2800. The list
         // is thus pushed firmly against its end, and the buttons found there do not depend on
         // where the slide stopped.
         for (int i = 0; i < 4; ++i) w.drag({750, 230}, {50, 230}, 0.3);  // and a finger goes no further
       }},
      {"menu showroom", "ShowroomScreen", menu("MainMenu", {"PlayButton", "Level1"})},
      {"menu showroom view", "ShowroomViewToggle", menu("MainMenu", {"PlayButton", "Level1"})},
      {"menu showroom, not owned", "ShowroomScreen", menu("MainMenu", {"PlayButton", "Level1", "ShowroomNext"})},
      {"menu showroom message", "ShowroomMessage",
       menu("MainMenu", {"PlayButton", "Level1", "ShowroomNext", "ShowroomBuy"})},
      {"menu offline notice", "NoInternetCanvas", offline(menu("MainMenu", {"FreeCash"}))},
      {"menu no-video notice", "NoAdsAvailable", noVideos(menu("MainMenu", {"FreeCash"}))},
      {"menu accessibility", "AccessScreen", menu("MainMenu", {"SettingsButton", "AccessButton"})},
      {"menu2", "PlayScreen", menu("MainMenu1")},
      {"menu2 settings", "SettingsScreen", menu("MainMenu1", {"SettingsButton"})},
      {"menu2 accessibility", "AccessScreen", menu("MainMenu1", {"SettingsButton", "AccessButton"})},
      {"menu2 level list", "LevelScreen", menu("MainMenu1", {"PlayButton"})},
      {"menu2 level list, free roam open", "LevelScreen", freeRoamOpen(menu("MainMenu1", {"PlayButton"}))},
      {"menu2 free roam", "FreeRoamScreen", freeRoamOpen(menu("MainMenu1", {"PlayButton", "FreeRoamTile"}))},
      {"menu2 showroom", "ShowroomScreen", menu("MainMenu1", {"PlayButton", "LevelsPlay"})},
      {"menu2 showroom view", "ShowroomViewToggle", menu("MainMenu1", {"PlayButton", "LevelsPlay"})},
      {"menu2 offline notice", "NoInternetCanvas", offline(menu("MainMenu1", {"FreeCashButton"}))},
      {"menu2 showroom message", "ShowroomMessage", menu("MainMenu1", {"PlayButton", "LevelsPlay", "ShowroomPlay"})},
      {"menu2 cash added", "CashAddedEffect",
       then(menu("MainMenu1", {"FreeCashButton"}),
            [](GameWalk& w) { ASSERT_TRUE(w.runUntil([&] { return w.shown("CashAddedOk"); }, 5)); })},
      {"control dialog", "ControlDialog", withTiltSensor(level(1))},
      {"control dialog, no tilt sensor", "ControlDialog", level(1)},
      {"waiting for the engine", "GameCanvas", level(1, {"ControlButtons"})},
      {"driving", "GameCanvas", driving()},
      {"controls tutorial", "ButtonsTutorial", level(1, kDriving)},
      {"tilt tutorial", "TiltTutorial", withTiltSensor(level(1, {"ControlTilt", "Engine ON/OFF"}))},
      {"steering tutorial", "SteerTutorial", level(1, {"ControlSteering", "Engine ON/OFF"})},
      {"pause", "PauseDialog", then(driving(), [](GameWalk& w) { tapOrFail(w, "PauseButton"); })},
      {"level clear", "LevelClearDialog", cleared()},
      {"level clear, offline", "LevelClearDialog", cleared(false)},
      {"level clear offline notice", "NoInternet",
       then(cleared(false), [](GameWalk& w) { tapOrFail(w, "DoubleReward"); })},
      {"game over", "GameOverDialog", lost()},
      {"tutorial walk-through", "PointingFinger",
       [](GameWalk& w) {
         // Only the control choice is tapped, not the engine button: in the tutorial the first
         // step of the walk-through starts the engine. The wait allows up to 10 for its Next
         // button to appear.
         level(SceneIndex::Tutorial, {"ControlButtons"})(w);
         ASSERT_TRUE(w.runUntil([&] { return w.shown("TutorialNext"); }, 10));
       }},
  };
  return s;
}

// The reversing kit's HUD buttons: the rear-view inset on demand, the bay from above.
void showsRearView(GameWalk& w) {
  // Adds a second 0.1 s to the one that follows each tap, so the kit has 0.2 s in which to set up
  // the inset camera whose presence is checked.
  w.run(0.1);
  EXPECT_NE(w.engine.findObjectOfType<ReversingKit>()->insetCamera(), nullptr);
}
void showsTopView(GameWalk& w) {
  w.run(0.1);
  // The kit is asked for its own state here, as the view from above is a mode of the kit and not a
  // panel that w.shown() could look for.
  EXPECT_TRUE(w.engine.findObjectOfType<ReversingKit>()->topView());
}

// Each row does two jobs. Its button joins the set that must be exactly what a finger can reach on
// that screen, and its `expect` is checked after a tap in a new game. A button added to a screen
// therefore fails the test until it has a row, and so does a row whose button is gone or covered.
const std::vector<Press>& presses() {
  static const std::vector<Press> p = {
      {"menu", "PlayButton", showsOnly("LevelScreen", "PlayScreen")},
      {"menu", "SettingsButton", showsOnly("SettingsScreen", "PlayScreen")},
      {"menu", "FreeCash", [](GameWalk& w) {
         // The video needs time to run to its end before it pays. The check is on the total: 2000,
         // of which the video gave 1000 and the player had the other 1000 from the start.
         w.run(1);
         EXPECT_EQ(w.store->getInt("Cash"), 2000) << "a video watched to the end pays 1000";
       }},
      {"menu", "ExitButton", [](GameWalk& w) { EXPECT_TRUE(w.engine.app().quitRequested()); }},
      {"menu", "TutorialOfferPlay", loads(SceneIndex::Tutorial, "Level_29_Start")},
      {"menu", "TutorialOfferLater", showsOnly("PlayScreen", "TutorialOffer")},
      {"menu", "FacebookButton", opensLink()},
      {"menu", "ShareButton", opensLink()},
      {"menu", "MoreGamesButton", opensLink()},
      {"menu", "RateUsButton", opensLink()},
      {"menu settings", "SoundSwitch", stored("Sound", 1)},
      {"menu settings", "FullscreenButton", stored(prefs::WindowFullscreen.name, 1)},
      {"menu settings", "MusicSwitch", stored("Music", 1)},
      {"menu settings", "GhostSwitch", both(stored("wildhaul.ghost", 1), showsOnly("GhostSwitchOff", ""))},
      {"menu settings", "LanguageButton", [](GameWalk&) {
         // Only a move away from English is asked for, not which language comes next, so the order
         // of the languages can change without touching this row.
         EXPECT_NE(Localization::instance().currentLanguage(), "English");
       }},
      {"menu settings", "SettingsBack", showsOnly("PlayScreen", "SettingsScreen")},
      {"menu settings", "AccessButton", showsOnly("AccessScreen", "")},
      {"menu accessibility", "AccessTextSize", stored(prefs::AccessTextSize.name, 125)},
      {"menu accessibility", "AccessPalette", stored(prefs::AccessPalette.name, 1)},
      {"menu accessibility", "AccessShake", stored(prefs::AccessNoShake.name, 1)},
      {"menu accessibility", "AccessCaptions", stored(prefs::AccessCaptions.name, 1)},
      {"menu accessibility", "AccessBack", both(showsOnly("SettingsScreen", "AccessScreen"), showsOnly("SettingsBack", ""))},
      {"menu settings", "ControlsButton", showsOnly("ControlsScreen", "")},
      {"menu level list", "Level1", both(stored("LoadLevel", 1), showsOnly("ShowroomScreen", "LevelScreen"))},
      {"menu level list", "LevelsBack", showsOnly("PlayScreen", "LevelScreen")},
      {"menu level list", "TutorialButton", loads(SceneIndex::Tutorial, "Level_29_Start")},
      {"menu level list, all open, at its end", "TutorialButton", loads(SceneIndex::Tutorial, "Level_29_Start_14")},
      {"menu level list, all open, at its end", "Level13", stored("LoadLevel", 13)},
      {"menu level list, all open, at its end", "Level14", both(stored("LoadLevel", 14), showsOnly("ShowroomScreen", "LevelScreen"))},
      {"menu level list, all open, at its end", "LevelsBack", showsOnly("PlayScreen", "LevelScreen")},
      {"menu level list, all open, at its end", "LevelsPlay", stored("LoadLevel", 14)},
      {"menu level list", "LevelsPlay", both(stored("LoadLevel", 1), showsOnly("ShowroomScreen", "LevelScreen"))},
      {"menu showroom view", "ShowroomView", [](GameWalk& w) {
         // Hiding the showroom must not hide the button that did it, or there would be no way
         // back. That is why this button has a screen entry of its own, rooted at
         // ShowroomViewToggle and not at ShowroomScreen.
         EXPECT_FALSE(w.shown("ShowroomScreen"));
         EXPECT_TRUE(w.shown("ShowroomView"));
       }},
      {"menu showroom", "ShowroomNext", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript>()->vehicleCounter, 1); }},
      {"menu showroom", "ShowroomPrevious", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript>()->vehicleCounter, 5); }},
      {"menu showroom", "ShowroomBack", showsOnly("LevelScreen", "ShowroomScreen")},
      {"menu showroom", "GarageFreeCash", [](GameWalk& w) {
         // Pays the same as FreeCash on the play screen, 1000 on top of the first 1000, since
         // nothing is bought on the way to this showroom.
         w.run(1);
         EXPECT_EQ(w.store->getInt("Cash"), 2000);
       }},
      {"menu showroom", "ShowroomPlay", both(stored("SelectedVehicle", 0), loads(1, "Level_1_Start"))},
      {"menu showroom, not owned", "ShowroomBuy", both(stored("Vehicle 1", 0), showsOnly("ShowroomMessage", ""))},
      {"menu showroom, not owned", "ShowroomNext", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript>()->vehicleCounter, 2); }},
      {"menu showroom, not owned", "ShowroomPrevious", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript>()->vehicleCounter, 0); }},
      {"menu showroom, not owned", "ShowroomBack", showsOnly("LevelScreen", "ShowroomScreen")},
      {"menu showroom, not owned", "GarageFreeCash", [](GameWalk& w) {
         w.run(1);
         EXPECT_EQ(w.store->getInt("Cash"), 2000);
       }},
      {"menu showroom, not owned", "ShowroomPlay", both(stored("SelectedVehicle", 0), showsOnly("ShowroomMessage", ""))},
      {"menu showroom message", "MessageOk", showsOnly("ShowroomScreen", "ShowroomMessage")},
      {"menu offline notice", "NoInternetClose", showsOnly("PlayScreen", "NoInternetCanvas")},
      {"menu no-video notice", "NoAdsOk", showsOnly("PlayScreen", "NoAdsAvailable")},

      {"menu2", "PlayButton", showsOnly("LevelScreen", "PlayScreen")},
      {"menu2", "SettingsButton", showsOnly("SettingsScreen", "PlayScreen")},
      {"menu2", "PaintButton", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript1>()->colorCount, 1); }},
      {"menu2", "FreeCashButton", [](GameWalk& w) {
         w.run(1);
         EXPECT_EQ(w.store->getInt("Cash"), 2000) << "the second menu starts a player on 1500; a video pays 500";
       }},
      {"menu2", "FacebookButton", opensLink()},
      {"menu2", "ShareButton", opensLink()},
      {"menu2", "InstagramButton", opensLink()},
      {"menu2", "TwitterButton", opensLink()},
      {"menu2", "ExitButton", [](GameWalk& w) { EXPECT_TRUE(w.engine.app().quitRequested()); }},
      {"menu2", "TutorialOfferPlay", loads(SceneIndex::Tutorial, "Level_29_Start")},
      {"menu2", "TutorialOfferLater", showsOnly("PlayScreen", "TutorialOffer")},
      {"menu2 settings", "LowQualityButton", [](GameWalk& w) { EXPECT_EQ(w.engine.app().qualityLevel(), 0); }},
      {"menu2 settings", "MediumQualityButton", [](GameWalk& w) { EXPECT_EQ(w.engine.app().qualityLevel(), 1); }},
      {"menu2 settings", "HighQualityButton", [](GameWalk& w) { EXPECT_EQ(w.engine.app().qualityLevel(), 2); }},
      {"menu2 settings", "SoundSwitch", both(stored("Sound", 1), showsOnly("SoundSwitchOff", ""))},
      {"menu2 settings", "FullscreenButton", stored(prefs::WindowFullscreen.name, 1)},
      {"menu2 settings", "MusicSwitch", both(stored("Music", 1), showsOnly("MusicSwitchOff", ""))},
      {"menu2 settings", "GhostSwitch", both(stored("wildhaul.ghost", 1), showsOnly("GhostSwitchOff", ""))},
      {"menu2 settings", "LanguageButton", [](GameWalk&) {
         EXPECT_NE(Localization::instance().currentLanguage(), "English");
       }},
      {"menu2 settings", "SettingsBack", showsOnly("PlayScreen", "SettingsScreen")},
      {"menu2 settings", "AccessButton", showsOnly("AccessScreen", "")},
      {"menu2 accessibility", "AccessTextSize", stored(prefs::AccessTextSize.name, 125)},
      {"menu2 accessibility", "AccessPalette", stored(prefs::AccessPalette.name, 1)},
      {"menu2 accessibility", "AccessShake", stored(prefs::AccessNoShake.name, 1)},
      {"menu2 accessibility", "AccessCaptions", stored(prefs::AccessCaptions.name, 1)},
      {"menu2 accessibility", "AccessBack", showsOnly("SettingsScreen", "AccessScreen")},
      {"menu2 settings", "ControlsButton", showsOnly("ControlsScreen", "")},
      {"menu2 level list", "Level1", showsOnly("Level1Selected", "")},
      {"menu2 level list", "FreeRoamUnlock", both(stored("freeroam", 1), showsOnly("FreeRoamTile", "FreeRoamCover"))},
      {"menu2 level list", "LevelsBack", showsOnly("PlayScreen", "LevelScreen")},
      {"menu2 level list", "TutorialButton", loads(SceneIndex::Tutorial, "Level_29_Start")},
      {"menu2 level list, free roam open", "TutorialButton", loads(SceneIndex::Tutorial, "Level_29_Start")},
      {"menu2 level list", "LevelsPlay", both(stored("LoadLevel", 1), showsOnly("ShowroomScreen", "LevelScreen"))},
      {"menu2 level list, free roam open", "Level1", showsOnly("Level1Selected", "")},
      {"menu2 level list, free roam open", "FreeRoamTile", showsOnly("FreeRoamScreen", "")},
      {"menu2 level list, free roam open", "LevelsBack", showsOnly("PlayScreen", "LevelScreen")},
      {"menu2 level list, free roam open", "LevelsPlay", both(stored("LoadLevel", 1), showsOnly("ShowroomScreen", "LevelScreen"))},
      {"menu2 free roam", "FreeRoam21", playsFromShowroom(21)},
      {"menu2 free roam", "Bonus16", playsFromShowroom(16)},
      {"menu2 free roam", "Bonus17", playsFromShowroom(17)},
      {"menu2 free roam", "Bonus18", playsFromShowroom(18)},
      {"menu2 free roam", "Bonus19", playsFromShowroom(19)},
      {"menu2 free roam", "Bonus20", playsFromShowroom(20)},
      {"menu2 free roam", "FreeRoamBack", both(showsOnly("LevelScreen", "FreeRoamScreen"), showsOnly("Level1", ""))},
      {"menu2 showroom view", "ShowroomView", [](GameWalk& w) {
         EXPECT_FALSE(w.shown("ShowroomScreen"));
         EXPECT_TRUE(w.shown("ShowroomView"));
       }},
      {"menu2 showroom", "ShowroomNext", [](GameWalk& w) { EXPECT_EQ(w.engine.findObjectOfType<MainMenuScript1>()->vehicleCounter, 1); }},
      {"menu2 showroom", "ShowroomPrevious", [](GameWalk& w) { EXPECT_NE(w.engine.findObjectOfType<MainMenuScript1>()->vehicleCounter, 0); }},
      {"menu2 showroom", "ShowroomBack", showsOnly("LevelScreen", "ShowroomScreen")},
      {"menu2 showroom", "ShowroomBuy", [](GameWalk& w) { EXPECT_EQ(w.store->getInt("Vehicle 0"), 1); }},
      {"menu2 showroom", "GarageFreeCash", [](GameWalk& w) {
         // The sum is that of FreeCashButton in this menu, 1500 to start with and 500 for the
         // video, as the way to the showroom spends nothing.
         w.run(1);
         EXPECT_EQ(w.store->getInt("Cash"), 2000);
       }},
      {"menu2 showroom", "ShowroomPlay", both(showsOnly("ShowroomMessage", ""), stored("SelectedVehicle", 0))},
      {"menu2 offline notice", "NoInternetClose", showsOnly("PlayScreen", "NoInternetCanvas")},
      {"menu2 showroom message", "MessageOk", showsOnly("ShowroomScreen", "ShowroomMessage")},
      {"menu2 cash added", "CashAddedOk", both(showsOnly("PlayScreen", "CashAddedEffect"), stored("Cash", 2000))},

      {"control dialog", "ControlButtons", both(stored("ControlSelected", 0), state(State::isWaitForStart))},
      {"control dialog", "ControlTilt", both(stored("ControlSelected", 1), state(State::isWaitForStart))},
      {"control dialog", "ControlSteering", both(stored("ControlSelected", 2), state(State::isWaitForStart))},
      {"control dialog", "KeepControls", both(showsOnly("GameCanvas", "ControlDialog"), state(State::isWaitForStart))},
      // Without a tilt sensor tilt is greyed: a finger reaches only the other choices.
      {"control dialog, no tilt sensor", "ControlButtons", both(stored("ControlSelected", 0), state(State::isWaitForStart))},
      {"control dialog, no tilt sensor", "ControlSteering", both(stored("ControlSelected", 2), state(State::isWaitForStart))},
      {"control dialog, no tilt sensor", "KeepControls",
       both(showsOnly("GameCanvas", "ControlDialog"), state(State::isWaitForStart))},
      {"waiting for the engine", "Engine ON/OFF", state(State::isGamePlay)},
      {"waiting for the engine", "PauseButton", both(state(State::isPause), showsOnly("PauseDialog", ""))},
      {"waiting for the engine", "CameraButton", [](GameWalk& w) {
         // One tap must lead from the view a level starts in to the bonnet view. The HUD answers
         // here although the engine is still off.
         EXPECT_EQ(w.level()->cameraObj->getComponent<vehicle::ChaseCamera>()->view(), vehicle::ChaseCamera::View::Bonnet);
       }},
      {"waiting for the engine", "LightsButton", lights(&LightController::isLightOn)},
      {"waiting for the engine", "LeftIndicator", lights(&LightController::isLeft)},
      {"waiting for the engine", "RightIndicator", lights(&LightController::isRight)},
      {"waiting for the engine", "HornButton", sounds(&LightController::hornSource)},
      {"waiting for the engine", "RadioButton", sounds(&LightController::radioChatter)},
      {"waiting for the engine", "HazardButton", lights(&LightController::isDouble)},
      {"waiting for the engine", "WipersButton", sounds(&LightController::windShieldSource)},
      {"waiting for the engine", "RearViewButton", showsRearView},
      {"waiting for the engine", "TopViewButton", showsTopView},
      {"driving", "PauseButton", both(state(State::isPause), showsOnly("PauseDialog", ""))},
      {"driving", "CameraButton", [](GameWalk& w) {
         EXPECT_EQ(w.level()->cameraObj->getComponent<vehicle::ChaseCamera>()->view(), vehicle::ChaseCamera::View::Bonnet);
       }},
      {"driving", "LightsButton", lights(&LightController::isLightOn)},
      {"driving", "LeftIndicator", lights(&LightController::isLeft)},
      {"driving", "RightIndicator", lights(&LightController::isRight)},
      {"driving", "HornButton", sounds(&LightController::hornSource)},
      {"driving", "RadioButton", sounds(&LightController::radioChatter)},
      {"driving", "HazardButton", lights(&LightController::isDouble)},
      {"driving", "WipersButton", sounds(&LightController::windShieldSource)},
      {"driving", "RearViewButton", showsRearView},
      {"driving", "TopViewButton", showsTopView},
      {"controls tutorial", "ButtonsTutorialClose", both(stored("Tutorial", 1), showsOnly("GameCanvas", "ButtonsTutorial"))},
      {"tilt tutorial", "TiltTutorialClose", both(stored("Tutorial", 1), showsOnly("GameCanvas", "TiltTutorial"))},
      {"steering tutorial", "SteerTutorialClose", both(stored("Tutorial", 1), showsOnly("GameCanvas", "SteerTutorial"))},
      {"pause", "PauseResume", both(state(State::isGamePlay), showsOnly("GameCanvas", "PauseDialog"))},
      {"pause", "PauseRestart", loads(1, "Level_Paused_Restart_1")},
      {"pause", "PauseHome", loads(0, "Level_Paused_Home_1")},
      {"pause", "PauseSoundSwitch", both(stored("Sound", 1), showsOnly("PauseSoundSwitchOff", "PauseSoundSwitchOn"))},
      {"pause", "PauseMusicSwitch", both(stored("Music", 1), showsOnly("PauseMusicSwitchOff", "PauseMusicSwitchOn"))},
      {"pause", "KitAidsSwitch", both(stored(prefs::KitAids.name, 1), showsOnly("KitAidsSwitchOff", "KitAidsSwitchOn"))},
      {"pause", "KitRearViewSwitch",
       both(stored(prefs::KitRearView.name, 1), showsOnly("KitRearViewSwitchOff", "KitRearViewSwitchOn"))},
      {"level clear", "DoubleReward", stored("adss_rewardVideo", 1)},
      {"level clear", "ClearHome", loads(0, "Level_Complete_Home_1")},
      {"level clear", "ClearRestart", loads(1, "Level_Complete_Restart_1")},
      {"level clear", "ClearNext", loads(2, "Level_Complete_Next_1")},
      {"level clear", "RateUs", both(stored("alreadyRated", 1), opensLink())},
      {"level clear", "RateLater", both(showsOnly("LevelClearDialog", "RatePanel"), stored("alreadyRated", 0))},
      {"level clear, offline", "DoubleReward", showsOnly("NoInternet", "")},
      {"level clear, offline", "ClearHome", loads(0, "Level_Complete_Home_1")},
      {"level clear, offline", "ClearRestart", loads(1, "Level_Complete_Restart_1")},
      {"level clear, offline", "ClearNext", loads(2, "Level_Complete_Next_1")},
      {"level clear offline notice", "NoInternetOk", showsOnly("LevelClearDialog", "NoInternet")},
      {"tutorial walk-through", "TutorialNext", [](GameWalk& w) {
         // The counter must have moved on by exactly one step, so a tap that counted twice would
         // fail.
         EXPECT_EQ(w.engine.findObjectOfType<IntroLevelManager>()->controlNum, 1);
         EXPECT_EQ(w.level()->currentState, State::isGamePlay) << "step 0 starts the engine";
       }},
      {"game over", "OverHome", loads(0, "Level_Failed_Home_1")},
      {"game over", "OverRestart", loads(1, "Level_Failed_Restart_1")},
  };
  return p;
}

// Works in two passes over the tables. The first visits each screen and compares the buttons in
// reach with those listed; the second taps each listed button in a game of its own and runs its
// check.
TEST(ScreenWalk, EveryButtonAFingerCanReachDoesWhatItSays) {
  std::map<std::string, std::set<std::string>> listed;
  for (const Press& p : presses()) listed[p.screen].insert(p.button);
  for (const Screen& s : screens()) {
    SCOPED_TRACE(s.name);
    GameWalk w;
    s.reach(w);
    // An ASSERT inside a step returns only from that step, so the failure has to be picked up
    // here. Going on would compare buttons on a screen that was never reached. The return ends the
    // whole test, not just this screen.
    if (::testing::Test::HasFatalFailure()) return;
    std::set<std::string> reachable;
    Object* root = nullptr;
    // Objects of the right name that are inactive, themselves or through a parent, are passed
    // over. If several are active, the last one found is taken.
    for (Object* o : w.engine.liveObjects())
      if (o->name() == s.root && o->activeInHierarchy()) root = o;
    ASSERT_TRUE(root) << "the screen's own object " << s.root << " is not up";
    // Buttons in reach may also belong to something outside the screen in question. Climbing from
    // the button through its parents keeps only those under `root`, and since the climb starts at
    // the button itself, a root that is a button counts too.
    for (const std::string& name : w.reachableButtons())
      for (Object* o = w.engine.find(name); o; o = o->parent())
        if (o == root) reachable.insert(name);
    // The sets must be equal, so the check works both ways. Without a tilt sensor, for example,
    // three names are expected and ControlTilt showing up as a fourth would fail. A screen with no
    // rows gets an empty set from the map.
    EXPECT_EQ(reachable, listed[s.name]) << "the buttons a finger can reach on " << s.name;
  }
  int pressed = 0;
  for (const Press& p : presses()) {
    ++pressed;
    SCOPED_TRACE(p.screen + " / " + p.button);
    // Stays null when a row names a screen that is not in screens(), so a misspelt name stops the
    // test at the assertion below instead of being skipped.
    const Screen* s = nullptr;
    for (const Screen& c : screens())
      if (c.name == p.screen) s = &c;
    ASSERT_TRUE(s);
    // A new game for each press keeps the results apart. Switches such as SoundSwitch are expected
    // to go to 1 after a single tap, and the cash sums count from a new player's money.
    GameWalk w;
    s->reach(w);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(w.tap(p.button));
    w.run(0.1);
    // A fatal failure inside the check returns only from the check. The test then stops at the
    // HasFatalFailure() test of the next press.
    p.expect(w);
  }
  EXPECT_EQ(pressed, static_cast<int>(presses().size()));
}

}  // namespace
