/*
 * Runs the level controller inside whole loaded levels. loadLevel returns the controller of the
 * new scene and startPlaying brings it into play; the tests then set its fields, press keys or
 * call its dialog methods, and step the engine to see the state, the texts, the time scale and the
 * events sent. Stored preferences carry over from one load to the next, so settings that are read
 * during the load must be written before it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/play/Checkpoint.h"
#include "game/play/introTabScript.h"
#include "game/play/waterCollision.h"
#include "game/vehicle/LightController.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

class LevelController : public test::LevelFixture {};

// The waiting text must not move in the three seconds before the engine starts. The first tick
// then shows the level's full time: 13:20 is 800 seconds.
TEST_F(LevelController, CountdownStartsFromTheTableAndRunsOnlyInPlay) {
  struct Case {
    int level;
    const char* firstTick;
  };
  for (const Case& c : {Case{3, "04:00"}, Case{10, "06:00"}, Case{21, "13:20"}, Case{25, "13:20"}}) {
    auto& gc = loadLevel(c.level);
    engine.runFor(3);
    EXPECT_EQ(gc.gameTime->text, "00:00") << "the text keeps its scene value until the engine starts";
    startPlaying(gc);
    // Stops at the first change of the text, so the value compared is the first tick and not a
    // later one. Sixty steps are 1.2 s, enough for one tick of a second, and they end the wait if
    // no tick comes.
    for (int i = 0; i < 60 && gc.gameTime->text == "00:00"; ++i) engine.step(0.02);
    EXPECT_EQ(gc.gameTime->text, c.firstTick) << "level " << c.level;
  }
}

TEST_F(LevelController, ZeroLeftEndsInGameOverOnTheNextTick) {
  auto& gc = loadLevel(3);
  startPlaying(gc);
  gc.presentLevelTimer = 0;
  // Just over a second, so one tick falls inside it. That tick takes 0 to -1 and ends the level,
  // and the time scale of 0 then keeps the count at -1.
  engine.runFor(1.01);
  EXPECT_EQ(gc.currentState, State::isGameOver);
  EXPECT_EQ(gc.presentLevelTimer, -1);
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_TRUE(gc.gameOverDialogue->activeSelf());
  EXPECT_TRUE(engine.log().contains("You Lose"));
  EXPECT_TRUE(sent("Level_Failed_3"));
  EXPECT_EQ(PlayerPrefs::GetInt("adss_gameover"), 1);
}

// Text and score are worked out from the seconds left at each step, even before play. The level is
// not started here, so no tick disturbs the value set.
TEST_F(LevelController, TimeTextAndScoreFollowTheCountdown) {
  auto& gc = loadLevel(3);
  struct Case {
    float left;
    const char* text;
    float score;
  };
  // The score is seven points a second, cut to a whole number: 150.5 x 7 = 1053.5 gives 1053. The
  // text drops the half second as well, and a negative rest is shown as it is.
  for (const Case& c :
       {Case{150.5f, "02:30", 1053}, Case{7, "00:07", 49}, Case{-1, "00:-01", -7}, Case{300, "05:00", 2100}}) {
    gc.presentLevelTimer = c.left;
    engine.step(0.02);
    EXPECT_EQ(gc.levelTime, c.text);
    EXPECT_EQ(gc.gameScore, c.score);
  }
}

// Walks one controller through its states with the same key. Resuming must lead back to the state
// the pause began in, waiting for the engine or playing, so the two are checked separately.
TEST_F(LevelController, EscapePausesInPlayOrBeforeTheEngineResumesInPauseAndIsIgnoredElsewhere) {
  auto& gc = loadLevel(3);
  auto escape = [&] {
    // The key press is only queued here; the controller sees it during the step that follows.
    engine.input().pressKey(Key::Escape);
    engine.step(0.02);
  };
  escape();
  EXPECT_EQ(gc.currentState, State::isObjective);
  gc.controlSelectionOpt(0);
  escape();  // the engine waits for its button: the pause is the way back to the menu
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(gc.pauseDialogue->activeSelf());
  escape();
  EXPECT_EQ(gc.currentState, State::isWaitForStart);
  EXPECT_FALSE(gc.pauseDialogue->activeSelf());
  gc.toggleEngine();
  escape();
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(gc.pauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0);
  escape();
  EXPECT_EQ(gc.currentState, State::isGamePlay);
  EXPECT_EQ(engine.time().timeScale, 1);
  gc.gameOver();
  escape();
  EXPECT_EQ(gc.currentState, State::isGameOver);
}

// In these preferences 0 means on and 1 means off. The instructions follow the sound setting,
// while the music needs both: with the sound off it has not begun by 8.5 s, although its own
// setting is on.
TEST_F(LevelController, SoundAndMusicSettingsDecideWhatPlaysAtStart) {
  struct Case {
    int sound, music;
    bool instructions, music5s;
  };
  for (const Case& c : {Case{0, 0, true, true}, Case{0, 1, true, false}, Case{1, 0, false, false}}) {
    PlayerPrefs::SetInt("Sound", c.sound);
    PlayerPrefs::SetInt("Music", c.music);
    auto& gc = loadLevel(2);
    // Read straight after the load, before any step, so the instructions must start with the level
    // itself.
    EXPECT_EQ(gc.instructions->playCount(), c.instructions ? 1 : 0);
    engine.runFor(8.5);  // instructions (6 s), then 1 s more
    EXPECT_EQ(gc.bgMusic->playCount() > 0, c.music5s) << c.sound << c.music;
  }
}

TEST_F(LevelController, FinishedVideoDoublesTheScoreOnce) {
  auto& gc = loadLevel(2);
  PlayerPrefs::SetInt("Score", 600);
  PlayerPrefs::SetInt("Finished", 1);
  engine.step(0.02);
  // The second step would raise the score to 2400 if the flag were still set, so it proves that
  // the first one cleared it.
  engine.step(0.02);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1200);
  EXPECT_EQ(PlayerPrefs::GetInt("Finished"), 0);
  EXPECT_EQ(gc.levelClearScore->text, "1200");
  // A later video, frames after the first was read: the flag is seen again.
  engine.runFor(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1200);
  PlayerPrefs::SetInt("Finished", 1);
  engine.step(0.02);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 2400);
}

TEST_F(LevelController, ExtraTreesGoAwayInLevelsFiveAndSix) {
  for (int level : {4, 5, 6, 7}) {
    loadLevel(level);
    // Created after the level was loaded and still found, because the search by tag runs later,
    // within the 2.1 s below.
    Object& trees = engine.createObject("Trees");
    trees.setTag("ExtraTrees");
    engine.runFor(2.1);
    EXPECT_EQ(trees.activeSelf(), level != 5 && level != 6) << level;
  }
}

TEST_F(LevelController, LevelClearPaysTheRewardAndAdvancesProgress) {
  auto& gc = loadLevel(3);
  startPlaying(gc);
  PlayerPrefs::SetInt("Score", 1000);
  PlayerPrefs::SetInt("LevelsCleared", 3);
  gc.presentLevelTimer = 100.5f;
  // The score is refreshed from the timer in a step, so the changed time needs one before the
  // level is cleared.
  engine.step(0.02);
  gc.LevelClear();
  // The level pays 763. Of that, 703 matches the time score, 100.5 x 7 = 703.5 cut to a whole
  // number, which leaves 60 on top.
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1763);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 1763);
  EXPECT_EQ(gc.levelClearScore->text, "1763");
  EXPECT_EQ(PlayerPrefs::GetInt("LevelsCleared"), 4);
  EXPECT_EQ(gc.currentState, State::isLevelClear);
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_TRUE(gc.levelClearDialogue->activeSelf());
  EXPECT_TRUE(gc.nextLevelButton->activeSelf());
  EXPECT_TRUE(engine.log().contains("You Win"));
  EXPECT_EQ(PlayerPrefs::GetInt("adss_clear"), 1);
  EXPECT_TRUE(sent("Level_Complete_3"));
  // Time stands still in the dialog: the countdown cannot also run out.
  gc.presentLevelTimer = -5;
  engine.runFor(3);
  EXPECT_EQ(gc.currentState, State::isLevelClear);
}

TEST_F(LevelController, ProgressStopsAtFourteenAndTheNextButtonAtFifteen) {
  struct Case {
    int level, before, after;
    bool next;
  };
  // Progress moves only when the level cleared equals the stored number, so replaying level 2 with
  // 3 stored changes nothing. At 14 it stops, though the next button still leads on to level 15.
  for (const Case& c : {Case{2, 2, 3, true}, Case{2, 3, 3, true}, Case{13, 13, 14, true}, Case{14, 14, 14, true},
                        Case{15, 14, 14, false}}) {
    auto& gc = loadLevel(c.level);
    PlayerPrefs::SetInt("LevelsCleared", c.before);
    gc.LevelClear();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCleared"), c.after) << c.level;
    EXPECT_EQ(gc.nextLevelButton->activeSelf(), c.next) << c.level;
  }
  auto& gc = loadLevel(14);
  gc.LevelClear();
  gc.levelClearMenu(2);
  // The menu only asks for the scene; the change takes place in the next step.
  engine.step(0.02);
  EXPECT_EQ(engine.activeSceneIndex(), 15);
  EXPECT_TRUE(sent("Level_Complete_Next_14"));
}

TEST_F(LevelController, PauseBeforeTheEngineStartsResumesToTheEngineButton) {
  auto& gc = loadLevel(3);
  gc.controlSelectionOpt(0);
  // Remembered before the pause, so that the wait after resuming can be shown to cost no time: 2.1
  // s in play would hold two ticks.
  const float clock = gc.presentLevelTimer;
  gc.pauseGame();
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(gc.pauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_TRUE(sent("Level_Paused_3"));
  gc.pauseElements(2);
  EXPECT_EQ(gc.currentState, State::isWaitForStart);
  EXPECT_TRUE(gc.controls.at(static_cast<size_t>(gc.engineButton))->activeSelf());
  EXPECT_FALSE(gc.controlDialogue->activeSelf()) << "the choice was made before the pause";
  engine.runFor(2.1);
  EXPECT_EQ(gc.presentLevelTimer, clock) << "the clock still waits for the engine";
}

TEST_F(LevelController, ResumeShowsEveryControlButTheEngineButton) {
  auto& gc = loadLevel(3);
  startPlaying(gc);
  // Resuming does not restore what was visible before: this control comes back with the rest, and
  // only the engine button stays hidden.
  gc.controls[3]->setActive(false);  // a control hidden before the pause
  gc.pauseGame();
  // During the pause just the control tagged as the minimap remains visible.
  for (auto& c : gc.controls) EXPECT_EQ(c->activeSelf(), c->compareTag("MiniMap")) << c->name();
  gc.pauseElements(2);
  for (auto& c : gc.controls) EXPECT_EQ(c->activeSelf(), c->name() != "Engine ON/OFF") << c->name();
  EXPECT_TRUE(sent("Level_Paused_Resume_3"));
  gc.pauseElements(9);  // unknown code: nothing
  EXPECT_EQ(gc.currentState, State::isGamePlay);
}

// Clearing the same level twice compares a player who has rated with one who has not. Rating
// stores that fact and closes the panel, and the double reward is asked for only when there is a
// connection.
TEST_F(LevelController, RateAndDoubleRewardDependOnTheNetworkAndThePast) {
  auto& gc = loadLevel(3);
  gc.isLevelClearRate = true;
  PlayerPrefs::SetInt("alreadyRated", 1);
  gc.LevelClear();
  EXPECT_FALSE(gc.levelClearRatePanel->activeSelf());
  PlayerPrefs::SetInt("alreadyRated", 0);
  gc.LevelClear();
  EXPECT_TRUE(gc.levelClearRatePanel->activeSelf());
  gc.rateUs();
  EXPECT_EQ(PlayerPrefs::GetInt("alreadyRated"), 1);
  EXPECT_FALSE(gc.levelClearRatePanel->activeSelf());
  EXPECT_EQ(engine.app().openedURLs().size(), 1u);
  EXPECT_TRUE(sent("RateUs_3"));

  engine.app().internetReachability = NetworkReachability::NotReachable;
  gc.DoubleReward();
  EXPECT_TRUE(gc.NoInternetConnection->activeSelf());
  // Without a connection the request must leave no trace, or a video would be counted that was
  // never asked for.
  EXPECT_EQ(PlayerPrefs::GetInt("adss_rewardVideo"), 0);
  engine.app().internetReachability = NetworkReachability::ViaLocalArea;
  gc.DoubleReward();
  EXPECT_EQ(PlayerPrefs::GetInt("adss_rewardVideo"), 1);
}

TEST_F(LevelController, EventsTakeTheLongFormForReturningPlayers) {
  // Both values are stored before the load because the start event goes out during it. With 2
  // stored the events end in the number of cleared levels, here 5; with 1 they stop at the level.
  PlayerPrefs::SetInt("firstTimeUser", 2);
  PlayerPrefs::SetInt("LevelsCleared", 5);
  auto& gc = loadLevel(4);
  EXPECT_TRUE(sent("Level_4_Start_5"));
  gc.gameOver();
  EXPECT_TRUE(sent("Level_Failed_4_5"));
  PlayerPrefs::SetInt("firstTimeUser", 1);
  auto& again = loadLevel(4);
  EXPECT_TRUE(sent("Level_4_Start"));
  again.gameOver();
  EXPECT_TRUE(sent("Level_Failed_4"));
}

TEST_F(LevelController, DialogButtonsLoadTheRightScenes) {
  struct Case {
    std::function<void(GameControllerScript&)> press;
    int scene;
    const char* event;
  };
  // In all three dialogs code 0 leads to scene 0, the menu, and code 1 loads the same level again.
  // The event names the dialog, the choice and the level.
  const Case cases[] = {
      {[](GameControllerScript& g) { g.pauseElements(0); }, 0, "Level_Paused_Home_3"},
      {[](GameControllerScript& g) { g.pauseElements(1); }, 3, "Level_Paused_Restart_3"},
      {[](GameControllerScript& g) { g.levelClearMenu(0); }, 0, "Level_Complete_Home_3"},
      {[](GameControllerScript& g) { g.levelClearMenu(1); }, 3, "Level_Complete_Restart_3"},
      {[](GameControllerScript& g) { g.gameOverMenu(0); }, 0, "Level_Failed_Home_3"},
      {[](GameControllerScript& g) { g.gameOverMenu(1); }, 3, "Level_Failed_Restart_3"},
  };
  for (const Case& c : cases) {
    auto& gc = loadLevel(3);
    c.press(gc);
    // Checked before the step, because the step replaces the scene this controller belongs to.
    EXPECT_TRUE(gc.loadingScreen->activeSelf());
    EXPECT_TRUE(sent(c.event));
    engine.step(0.02);
    EXPECT_EQ(engine.activeSceneIndex(), c.scene) << c.event;
  }
}

// Tilt steers only where the device has a tilt sensor: a tilt choice kept from another device steers by the
// buttons, and keeps the stored choice for a device that can tilt.
TEST_F(LevelController, ControlTypeSetsTheSteeringFlags) {
  struct Case {
    int stored;
    bool sensor;
    bool tilt, wheel;
  };
  // Stored values outside 0 to 2, such as 7 and -1, steer by the buttons like 0.
  for (const Case& c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{1, false, false, false},
                        Case{2, false, false, true}, Case{7, true, false, false}, Case{-1, true, false, false}}) {
    auto& gc = loadLevel(2);
    engine.input().setAccelerometerPresent(c.sensor);
    PlayerPrefs::SetInt("ControlSelected", c.stored);
    // Reads the stored choice and the sensor anew, so both can be changed after the level is
    // loaded.
    gc.switchControls();
    EXPECT_EQ(gc.carController->settings.useAccelerometerForSteering, c.tilt) << c.stored << " " << c.sensor;
    EXPECT_EQ(gc.carController->settings.steeringWheelControl, c.wheel) << c.stored << " " << c.sensor;
    EXPECT_EQ(PlayerPrefs::GetInt("ControlSelected"), c.stored);
  }
}

// Follows the way from the dialog, which has opened by itself after 5.1 s, to a running engine.
// Each step depends on the state left by the one before.
TEST_F(LevelController, ControlDialogChoicesAndTheEngineButton) {
  auto& gc = loadLevel(2);
  engine.runFor(5.1);
  EXPECT_EQ(gc.currentState, State::isControlSelection);
  EXPECT_TRUE(gc.controlDialogue->activeSelf());
  // A negative choice still moves the state on to waiting for the engine, but it stores nothing.
  gc.controlSelectionOpt(-1);
  EXPECT_TRUE(gc.controlDialogue->activeSelf()) << "a negative choice leaves the dialog open";
  EXPECT_EQ(gc.currentState, State::isWaitForStart);
  EXPECT_FALSE(PlayerPrefs::HasKey("ControlSelected"));
  // A number beyond the known choices is stored as 0 and closes the dialog.
  gc.controlSelectionOpt(5);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlSelected"), 0);
  EXPECT_FALSE(gc.controlDialogue->activeSelf());

  PlayerPrefs::SetInt("Tutorial", 0);
  gc.toggleEngine();
  // A second press leaves the game in play; it does not switch the engine off again.
  gc.toggleEngine();
  EXPECT_EQ(gc.currentState, State::isGamePlay);
  EXPECT_FALSE(gc.controls[static_cast<size_t>(gc.engineButton)]->activeSelf());
  EXPECT_TRUE(gc.tutorialScript->ButtonsTutorials->activeSelf());
  // The state changes at once, but the car's own engine is given this time to start.
  engine.runFor(1.5);
  EXPECT_TRUE(gc.carController->engineRunning);
}

TEST_F(LevelController, SoundButtonsReachTheVehicle) {
  auto& gc = loadLevel(2);
  engine.step(0.02);
  gc.playSound(3);
  EXPECT_TRUE(gc.playerLights->hornSource);
  gc.playSound(9);
  EXPECT_TRUE(engine.log().contains("Wrong entry in playSound"));
}

TEST_F(LevelController, AnEditedSaveWithAnUnknownVehiclePlacesVehicleZero) {
  // Must be stored before the load, which is when the vehicle is placed. An unknown number is
  // reported in the log and the first vehicle of the catalogue takes its place.
  PlayerPrefs::SetInt("SelectedVehicle", 42);
  auto& gc = loadLevel(2);
  ASSERT_TRUE(gc.playerRef);
  EXPECT_EQ(gc.playerRef->name(), vehicleCatalogue()[0].name);
  EXPECT_TRUE(engine.log().containsPart("SelectedVehicle 42 is not a vehicle of this level"));
}

}  // namespace

namespace {

// Adds the phrases to the level fixture. The localization is one instance for the whole process,
// so it is reset after each test to keep a language chosen here out of the others.
class LevelLost : public test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    ASSERT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  }
  void TearDown() override { Localization::instance().reset(); }
};

// The game-over dialog says under its title what lost the level, in the player's language.
TEST_F(LevelLost, GameOverSaysWhyInThePlayersLanguage) {
  struct Case {
    const char* cause;
    const char* language;
    const char* shown;
  };
  for (const Case& c : {Case{"time", "English", "Time's Up!"}, Case{"water", "English", "Drove into the water"},
                        Case{"time", "German", "Die Zeit ist um!"}, Case{"water", "French", "Tombé à l'eau"}}) {
    SCOPED_TRACE(std::string(c.cause) + " " + c.language);
    Localization::instance().setCurrentLanguage(c.language);
    auto& gc = loadLevel(3);
    startPlaying(gc);
    engine.runFor(1.5);
    // The cause is made a string first, because comparing two character pointers would compare
    // addresses.
    if (std::string(c.cause) == "time") {
      gc.presentLevelTimer = 0;
      engine.runFor(1.01);
    } else {
      Object& w = engine.createObject("Water");
      w.transform().setPosition(gc.playerRef->transform().position());
      // The volume is centred on the vehicle and far wider than it, so the two overlap without any
      // driving.
      w.addComponent<BoxCollider>(Vec3(20, 2, 20)).setTrigger(true);
      w.addComponent<waterCollision>().gameManagerScript = &gc;
      engine.step(0.02);
      engine.step(0.02);
    }
    ASSERT_EQ(gc.currentState, State::isGameOver);
    const Object* reason = engine.find("OverReason");
    // The text must be active together with all its parents, which also proves that the dialog
    // around it is open.
    ASSERT_TRUE(reason && reason->activeInHierarchy());
    EXPECT_EQ(reason->getComponent<Text>()->text, c.shown);
  }
}

// The clock on the driving screen reads what the pause and game-over dialogs read, after every tick and after a
// checkpoint's extra seconds.
TEST_F(LevelController, ClockOnScreenAgreesWithTheDialogs) {
  auto& gc = loadLevel(3);
  startPlaying(gc);
  // 250 steps are five seconds, so several ticks fall inside. Comparing in each frame catches a
  // clock that lags behind a tick by even one step.
  for (int i = 0; i < 250; ++i) {
    engine.step(0.02);
    ASSERT_EQ(gc.gameTime->text, gc.levelTime) << "frame " << i;
  }
  gc.presentLevelTimer += 15;  // a checkpoint taken
  engine.step(0.02);
  EXPECT_EQ(gc.gameTime->text, gc.levelTime);
  engine.input().pressKey(Key::Escape);
  engine.step(0.02);
  ASSERT_EQ(gc.currentState, State::isPause);
  EXPECT_EQ(gc.pauseGameTime->text, gc.gameTime->text);
  // Time stands still during the pause, so the game must be resumed before the countdown can run
  // out.
  gc.pauseElements(2);
  // Ticks of a whole second carry the half second below zero, yet both clocks must stop at 00:00
  // and show no negative time.
  gc.presentLevelTimer = 0.5f;
  engine.runFor(2.1);
  ASSERT_EQ(gc.currentState, State::isGameOver);
  EXPECT_EQ(gc.gameOverTime->text, "00:00");
  EXPECT_EQ(gc.gameTime->text, "00:00");
}

}  // namespace
