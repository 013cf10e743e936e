// The tutorial reached from both menus as a player reaches it: the first start's offer, the level screen's entry
// at any progress, the lesson's own end without a reward; and the showroom's view toggle. Taps go through the hit
// test; the cleared tutorial is driven by the built-in driver through the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "tests/support/GameWalk.h"
#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh;
using namespace wh::test;

namespace {

using State = GameControllerScript::GameState;

// The two menus and the button that leaves each one's level screen for its showroom.
struct Menu {
  const char* scene;
  const char* toShowroom;
};
const Menu kMenus[] = {{"MainMenu", "Level1"}, {"MainMenu1", "LevelsPlay"}};

void openMenu(GameWalk& w, const Menu& m) {
  startUpMenu = m.scene;
  w.engine.loadSceneNow(0);
  ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
}

void tapAndRun(GameWalk& w, const std::string& button) {
  ASSERT_TRUE(w.tap(button));
  w.run(0.1);
}

// The tutorial scene is up and has started as a level.
void expectTutorialStarted(GameWalk& w) {
  ASSERT_TRUE(w.runUntil([&] { return w.engine.activeSceneIndex() == SceneIndex::Tutorial && w.level(); }, 10));
  w.run(0.2);
  // The event's long form carries the progress once more than one level is open.
  const auto& ev = AnalyticsSdk::instance().events();
  EXPECT_TRUE(
      std::any_of(ev.begin(), ev.end(), [](const std::string& e) { return e.rfind("Level_29_Start", 0) == 0; }));
  EXPECT_EQ(w.store->getInt("LoadLevel"), SceneIndex::Tutorial);
}

TEST(TutorialReach, AFirstStartOffersTheTutorialAndItsTapStartsIt) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.scene);
    GameWalk w;
    openMenu(w, m);
    EXPECT_TRUE(w.shown("TutorialOffer"));
    EXPECT_TRUE(w.reachableButtons().count("PlayButton")) << "the offer blocks none of the play screen's buttons";
    tapAndRun(w, "TutorialOfferPlay");
    expectTutorialStarted(w);
  }
}

// Keys alone, through the program: the first Return shows the focus, the second presses it. On a first start it
// begins on Play, beside the offer (and, in the second menu, below the exit button).
TEST(TutorialReach, TheKeyboardsFirstFocusStaysOnPlay) {
  for (const char* menu : {"", "--menu2 "}) {
    SCOPED_TRACE(menu);
    TempDir d;
    writeFile(d.path / "keys.txt", "wait 4.5\nkey return\nwait 0.1\nkey return\nwait 1\nquit\n");
    auto r =
        runGame(std::string("--headless ") + menu + "--data-dir " + d.str() + " --script " + d.str() + "/keys.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto log = lines(readFile(d.path / "wildhaul.log"));
    EXPECT_NE(std::find(log.begin(), log.end(), "levels cleared1"), log.end()) << "the level screen opened";
    EXPECT_EQ(std::find(log.begin(), log.end(), "exiting game"), log.end());
    EXPECT_EQ(readFile(d.path / "analytics.jsonl").find("Level_29"), std::string::npos);
  }
}

TEST(TutorialReach, OnlyAFirstStartOffersItAndNotNowPutsItAway) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.scene);
    {
      GameWalk w;
      w.store->setInt("FirstTime", 1);
      openMenu(w, m);
      EXPECT_FALSE(w.shown("TutorialOffer")) << "a later start makes no offer";
    }
    GameWalk w;
    openMenu(w, m);
    tapAndRun(w, "TutorialOfferLater");
    EXPECT_FALSE(w.shown("TutorialOffer"));
    tapAndRun(w, "PlayButton");
    tapAndRun(w, "LevelsBack");
    EXPECT_TRUE(w.shown("PlayScreen"));
    EXPECT_FALSE(w.shown("TutorialOffer")) << "put away for this visit too";
  }
}

TEST(TutorialReach, TheLevelScreenStartsTheTutorialAtAnyProgress) {
  for (const Menu& m : kMenus)
    for (int cleared : {1, 7, 14}) {
      SCOPED_TRACE(std::string(m.scene) + " with " + std::to_string(cleared) + " levels open");
      GameWalk w;
      w.store->setInt("FirstTime", 1);
      w.store->setInt("LevelsCleared", cleared);
      openMenu(w, m);
      tapAndRun(w, "PlayButton");
      tapAndRun(w, "TutorialButton");
      expectTutorialStarted(w);
      EXPECT_EQ(w.store->getInt("LevelsCleared"), cleared);
    }
}

TEST(TutorialReach, EndingTheLessonShowsTheClearDialogWithoutARewardAndStopsTheLevel) {
  GameWalk w;
  w.store->setInt("FirstTime", 1);
  w.store->setInt("Score", 500);
  w.store->setInt("Cash", 700);
  openMenu(w, kMenus[0]);
  tapAndRun(w, "PlayButton");
  tapAndRun(w, "TutorialButton");
  ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }, 15));
  tapAndRun(w, "ControlButtons");
  ASSERT_TRUE(w.runUntil([&] { return w.shown("TutorialNext"); }, 10)) << "the walk-through has begun";
  GameControllerScript& gc = *w.level();
  tapAndRun(w, "TutorialNext");  // step 0 starts the engine: the clock runs
  ASSERT_EQ(gc.currentState, State::isGamePlay);
  tapAndRun(w, "SkipTutorial");
  EXPECT_TRUE(w.shown("LevelClearDialog"));
  EXPECT_FALSE(w.shown("SkipTutorial")) << "it goes with the driving controls";
  EXPECT_EQ(w.store->getInt("Score"), 500);
  EXPECT_EQ(w.store->getInt("Cash"), 700);
  EXPECT_FALSE(w.sent("Level_Complete_29"));
  // The clock and the level stop as behind any clear dialog: no game over comes over it, the Escape key opens
  // no pause, and there is no next level after the tutorial.
  EXPECT_EQ(gc.currentState, State::isLevelClear);
  EXPECT_EQ(w.engine.time().timeScale, 0);
  const float clock = gc.presentLevelTimer;
  w.run(3);
  EXPECT_EQ(gc.presentLevelTimer, clock);
  w.key(Key::Escape);
  w.run(0.1);
  EXPECT_FALSE(w.shown("PauseDialog"));
  EXPECT_FALSE(w.reachableButtons().count("ClearNext"));
  tapAndRun(w, "ClearHome");
  w.run(0.5);
  EXPECT_EQ(w.engine.activeSceneIndex(), 0);
}

TEST(TutorialReach, TheShowroomViewHidesTheScreenAndBringsItBack) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.scene);
    GameWalk w;
    w.store->setInt("FirstTime", 1);
    w.store->setInt("LevelsCleared", 1);
    openMenu(w, m);
    EXPECT_FALSE(w.shown("ShowroomView")) << "only in the showroom";
    tapAndRun(w, "PlayButton");
    tapAndRun(w, m.toShowroom);
    tapAndRun(w, "ShowroomView");
    EXPECT_FALSE(w.shown("ShowroomScreen"));
    EXPECT_TRUE(w.shown("ShowroomView")) << "the toggle stays to bring the screen back";
    tapAndRun(w, "ShowroomView");
    EXPECT_TRUE(w.shown("ShowroomScreen"));
    EXPECT_TRUE(w.reachableButtons().count("ShowroomPlay"));
    if (auto* menu = w.engine.findObjectOfType<MainMenuScript>()) {
      EXPECT_EQ(menu->currentState, MainMenuScript::MainMenuState::VehicleSelectionScreen);
      EXPECT_LT(glm::length(menu->gameObject().transform().position() - menu->pos), 1e-3f) << "the camera's pose";
    }
    // Left while hidden (the back key) and opened again: the screen is up, so the next press hides it.
    tapAndRun(w, "ShowroomView");
    w.key(Key::Escape);
    w.run(0.1);
    ASSERT_TRUE(w.shown("LevelScreen"));
    EXPECT_FALSE(w.shown("ShowroomView"));
    tapAndRun(w, m.toShowroom);
    ASSERT_TRUE(w.shown("ShowroomScreen"));
    tapAndRun(w, "ShowroomView");
    EXPECT_FALSE(w.shown("ShowroomScreen"));
  }
}

// The whole way: the first start's offer, then the built-in driver through the walk-through, the chain and the
// bay. The clear pays as any level's: 15 per level number, 7 per second left and 15, into "Score" and "Cash";
// progress stays (the tutorial is past level 14).
TEST(TutorialReach, ClearingTheTutorialPaysAsALevelAndKeepsTheProgress) {
  TempDir d;
  writeFile(d.path / "drive.txt",
            "wait 4.5\nclick TutorialOfferPlay\nwait 3\nautopilot on\nwait 300\n"
            "click ClearHome\nwait 1\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --seed 4 --script " + d.str() + "/drive.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string log = readFile(d.path / "wildhaul.log");
  std::smatch left;
  ASSERT_TRUE(std::regex_search(log, left, std::regex("Autopilot: level 29 cleared with (\\d+) s left"))) << log;
  const int score = 15 * 29 + 7 * std::stoi(left[1]) + 15;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "Score"), std::to_string(score));
  EXPECT_EQ(storedValue(db, "Cash"), std::to_string(score));
  EXPECT_EQ(storedValue(db, "LevelsCleared"), "1");
  const std::string events = readFile(d.path / "analytics.jsonl");
  EXPECT_NE(events.find("\"Level_Complete_29\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"Level_Complete_Home_29\""), std::string::npos) << events;
}

// The second menu has no quit among its play-screen actions; its exit button quits and says so.
TEST(TutorialReach, TheSecondMenusExitButtonQuitsWithItsLogLine) {
  TempDir d;
  writeFile(d.path / "exit.txt", "wait 3\nclick ExitButton\nwait 60\n");
  auto r = runGame("--headless --menu2 --data-dir " + d.str() + " --script " + d.str() + "/exit.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  EXPECT_NE(std::find(log.begin(), log.end(), "exiting game"), log.end());
  EXPECT_EQ(readFile(d.path / "analytics.jsonl").find("Level_"), std::string::npos) << "no level was played";
}

}  // namespace
