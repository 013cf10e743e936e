// A pause at any moment of a level, and its resume, on the shipped levels: the level comes back to the moment it
// was paused at (the objective still leads to the control dialog, the dialog asks again, the engine button starts
// the level, the animal's walk goes on), the countdown stands still while the pause shows, and the built-in driver
// still clears the level afterwards. Taps go through the hit test, the back key through the input layer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/lib/Autopilot.h"
#include "engine/ui/Tap.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

// PrintTo uses these values as indexes into its name table, so a new moment needs its name at the
// same position there.
enum class Moment { Objective, ControlDialog, WaitForEngine, Driving, AnimalWalk };
enum class Resume { Tap, BackKey };

struct Case {
  int level;
  Moment moment;
  Resume by;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a failing
// parameter in words instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  static const char* const kMoments[] = {"objective", "control dialog", "waiting for the engine", "driving",
                                         "animal walk"};
  *os << "level " << c.level << ", " << kMoments[static_cast<int>(c.moment)] << ", "
      << (c.by == Resume::Tap ? "tap" : "back key");
}

class PauseResume : public test::LevelFixture {
 protected:
  GameControllerScript& openShipped(int level) {
    std::ifstream in(levelFilePath(level));
    std::stringstream s;
    s << in.rdbuf();
    return loadLevel(level, s.str());
  }
  ::testing::AssertionResult tap(const std::string& button) {
    // The frame after the tap runs even if the tap failed, so callers can check the effects at
    // once. On failure the button's name and the reason go into the assertion message.
    const ButtonTap t = tapButton(engine, button);
    engine.step(0.02);
    if (t.tapped) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << button << ": " << t.problem;
  }
  void backKey() {
    engine.input().pressKey(Key::Escape);
    engine.step(0.02);
  }
  // Tests the condition before each step, so one that already holds costs no game time, and once
  // more at the end, so the result of the last step counts. The limit is in game seconds, not wall
  // time.
  template <class F>
  bool runUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      if (done()) return true;
      engine.step(0.02);
    }
    return done();
  }
  /// Brings the level to `m` as a player would.
  void reach(GameControllerScript& gc, Moment m) {
    // Each later moment passes through the earlier ones and returns as soon as its own is reached.
    // An ASSERT in here leaves only this helper, so callers check HasFatalFailure() before they go
    // on. AnimalWalk needs no taps because its levels are expected to show the animal's pause
    // button by now.
    engine.runFor(3);  // the loading screen has gone; the objective shows
    if (m == Moment::Objective || m == Moment::AnimalWalk) return;
    ASSERT_TRUE(runUntil([&] { return gc.currentState == State::isControlSelection; }, 5));
    if (m == Moment::ControlDialog) return;
    ASSERT_TRUE(tap("ControlButtons"));
    if (m == Moment::WaitForEngine) return;
    ASSERT_TRUE(tap("Engine ON/OFF"));
    engine.runFor(1.5);
  }
  /// The built-in driver takes over; true once the level is cleared.
  bool driverClears(GameControllerScript& gc) {
    Object& holder = engine.createObject("Autopilot");
    // Staying on the finished level keeps its end state readable for the return value.
    holder.addComponent<Autopilot>().afterLevel = Autopilot::AfterLevel::Stay;
    // Waiting for a loss as well ends a failed run at once instead of using up all 400 s.
    runUntil([&] { return gc.currentState == State::isLevelClear || gc.currentState == State::isGameOver; }, 400);
    return gc.currentState == State::isLevelClear;
  }
  // gc.engineButton is an index into gc.controls, and at() throws if it is out of range.
  ObjectRef& engineButton(GameControllerScript& gc) { return gc.controls.at(static_cast<size_t>(gc.engineButton)); }
};

class PauseAtAnyMoment : public PauseResume, public ::testing::WithParamInterface<Case> {};

// Each case records the state and clock, pauses, waits, resumes, and then compares with the
// record. What follows depends on the moment, but every case ends with the built-in driver
// finishing the level, which shows that the pause left nothing behind that blocks it.
TEST_P(PauseAtAnyMoment, ResumesIntoTheMomentItPausedAndTheLevelStillClears) {
  const Case c = GetParam();
  const std::string n = std::to_string(c.level);
  GameControllerScript& gc = openShipped(c.level);
  reach(gc, c.moment);
  if (HasFatalFailure()) return;
  const bool animal = c.moment == Moment::AnimalWalk;
  ObjectRef& dialog = animal ? gc.animalPauseDialogue : gc.pauseDialogue;
  ObjectRef& otherDialog = animal ? gc.pauseDialogue : gc.animalPauseDialogue;
  const State before = gc.currentState;
  // Compared exactly later on: until the engine runs, or while paused, the clock must not lose
  // even a fraction.
  const float clock = gc.presentLevelTimer;

  ASSERT_TRUE(tap(animal ? "AnimalPauseButton" : "PauseButton"));
  EXPECT_TRUE(sent("Level_Paused_" + n));
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FALSE(otherDialog->activeSelf());
  EXPECT_FALSE(gc.controlDialogue->activeSelf()) << "no control choice under the pause";
  // Unpaused, the control dialog follows the objective within the few seconds reach() allows, so
  // 20 s would expose a timer that kept running under the pause.
  engine.runFor(20);
  EXPECT_EQ(gc.presentLevelTimer, clock) << "the countdown stands still while paused";
  EXPECT_EQ(gc.currentState, State::isPause) << "the control dialog waits for the resume";
  EXPECT_FALSE(gc.controlDialogue->activeSelf());
  // A second tap on the button must neither close the pause nor stack another one.
  if (animal) {
    ASSERT_TRUE(tap("AnimalPauseButton")) << "the animal's pause button stays beside its dialog";
    EXPECT_EQ(gc.currentState, State::isPause);
  }
  if (c.by == Resume::Tap)
    ASSERT_TRUE(tap(animal ? "AnimalPauseResume" : "PauseResume"));
  else
    backKey();
  // The resume has to restore the recorded state, not a fixed one: driving and waiting for the
  // engine return to different states.
  EXPECT_EQ(gc.currentState, before);
  EXPECT_FALSE(gc.pauseDialogue->activeSelf());
  EXPECT_FALSE(gc.animalPauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_TRUE(sent("Level_Paused_Resume_" + n));

  // The moment shows again what it showed, and leads on.
  switch (c.moment) {
    case Moment::Objective:
      EXPECT_TRUE(engineButton(gc)->activeSelf()) << "the engine has not been started";
      engine.runFor(1.5);
      EXPECT_EQ(gc.presentLevelTimer, clock) << "the clock waits for the engine";
      ASSERT_TRUE(runUntil([&] { return gc.controlDialogue->activeSelf(); }, 5)) << "the control dialog opens";
      EXPECT_EQ(gc.currentState, State::isControlSelection);
      break;
    case Moment::ControlDialog:
      EXPECT_TRUE(gc.controlDialogue->activeSelf()) << "the control dialog asks again";
      ASSERT_TRUE(tap("KeepControls"));
      EXPECT_EQ(gc.currentState, State::isWaitForStart);
      // Once the dialog is answered the level waits for the engine, exactly as in the next case,
      // so the same checks apply.
      [[fallthrough]];
    case Moment::WaitForEngine:
      EXPECT_EQ(gc.presentLevelTimer, clock);
      ASSERT_TRUE(tap("Engine ON/OFF"));
      EXPECT_EQ(gc.currentState, State::isGamePlay);
      break;
    case Moment::Driving:
      EXPECT_FALSE(engineButton(gc)->activeSelf()) << "the running engine's button stays away";
      engine.runFor(2.05);
      EXPECT_LT(gc.presentLevelTimer, clock) << "the countdown runs again";
      break;
    case Moment::AnimalWalk:
      EXPECT_TRUE(gc.AnimalController->activeSelf()) << "the animal's controls stay up";
      EXPECT_TRUE(gc.animalref->activeSelf());
      break;
  }
  EXPECT_TRUE(driverClears(gc)) << "level " << n;
  EXPECT_FALSE(sent("Level_Failed_" + n));
}

// Levels 1 and 3 go through the four truck moments with opposite ways of resuming, and the animal
// levels use both ways too, so each moment is resumed by tap and by back key.
INSTANTIATE_TEST_SUITE_P(
    Moments, PauseAtAnyMoment,
    ::testing::Values(Case{1, Moment::Objective, Resume::Tap}, Case{3, Moment::Objective, Resume::BackKey},
                      Case{1, Moment::ControlDialog, Resume::BackKey}, Case{3, Moment::ControlDialog, Resume::Tap},
                      Case{1, Moment::WaitForEngine, Resume::Tap}, Case{3, Moment::WaitForEngine, Resume::BackKey},
                      Case{1, Moment::Driving, Resume::BackKey}, Case{3, Moment::Driving, Resume::Tap},
                      Case{15, Moment::Objective, Resume::Tap},  // under its opening cutscene
                      Case{8, Moment::AnimalWalk, Resume::Tap}, Case{9, Moment::AnimalWalk, Resume::BackKey},
                      Case{10, Moment::AnimalWalk, Resume::Tap}));  // the truck's HUD shows too

TEST_F(PauseResume, TheBackKeyPausesAReleasedAnimalWithItsOwnDialogAndResumesIt) {
  GameControllerScript& gc = openShipped(6);
  startPlaying(gc);
  engine.runFor(2.1);
  ASSERT_TRUE(tap("ButtonsTutorialClose"));
  Object* zone = nullptr;
  // The zone is switched on only afterwards, so it is looked up among the live objects rather than
  // by reaching it through play.
  for (Object* o : engine.liveObjects())
    if (o->name() == "Release Zone") zone = o;
  ASSERT_NE(zone, nullptr);
  zone->setActive(true);  // as the chain's last gate does
  // Puts the truck just above the zone; the second that follows lets it settle there before the
  // release button is tapped.
  gc.playerRef->transform().setPosition(zone->transform().position() + Vec3(0, 1.2f, 0));
  engine.runFor(1);
  ASSERT_TRUE(tap("ReleaseAnimal"));
  ASSERT_EQ(gc.currentState, State::isGamePlay);
  ASSERT_TRUE(gc.AnimalController->activeInHierarchy());

  // The same key opens the truck's dialog in BeforeTheEngineStartsThePauseLeadsHome; here the
  // walking animal must make it choose the other one. The second press has to resume, not pause
  // again.
  backKey();
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(gc.animalPauseDialogue->activeSelf()) << "the animal is being walked: its pause";
  EXPECT_FALSE(gc.pauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0);
  backKey();
  EXPECT_EQ(gc.currentState, State::isGamePlay);
  EXPECT_FALSE(gc.animalPauseDialogue->activeSelf());
  EXPECT_TRUE(gc.AnimalController->activeSelf());
  EXPECT_FALSE(gc.GameCanvas->activeSelf()) << "the truck's interface stays away while the animal walks";
  EXPECT_EQ(engine.time().timeScale, 1);
}

// Here the resume must not return to the state that was paused. The skip ends the objective while
// the pause holds the dialog back, so the resume has to open it, and the level must then start
// normally.
TEST_F(PauseResume, TheCutsceneSkippedUnderThePauseOpensTheControlDialogOnResume) {
  GameControllerScript& gc = openShipped(15);
  engine.runFor(3);
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(tap("SkipCutscene")) << "the skip stays up beside the pause dialog";
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_FALSE(gc.controlDialogue->activeSelf()) << "no choice under the pause";
  ASSERT_TRUE(tap("PauseResume"));
  EXPECT_EQ(gc.currentState, State::isControlSelection);
  EXPECT_TRUE(gc.controlDialogue->activeSelf());
  EXPECT_FALSE(gc.objectiveElements.front()->activeSelf());
  ASSERT_TRUE(tap("ControlButtons"));
  ASSERT_TRUE(tap("Engine ON/OFF"));
  EXPECT_EQ(gc.currentState, State::isGamePlay);
}

// Before the engine is started the back key, like the pause button, opens the pause: its home button is the way
// back to the menu.
TEST_F(PauseResume, BeforeTheEngineStartsThePauseLeadsHome) {
  GameControllerScript& gc = openShipped(1);
  reach(gc, Moment::WaitForEngine);
  if (HasFatalFailure()) return;
  ASSERT_EQ(gc.currentState, State::isWaitForStart);
  backKey();
  ASSERT_EQ(gc.currentState, State::isPause);
  ASSERT_TRUE(tap("PauseHome"));
  // tap() has already run one frame; this one gives the scene change time to finish before the
  // active scene is read.
  engine.step(0.02);
  EXPECT_TRUE(sent("Level_Paused_Home_1"));
  EXPECT_EQ(engine.activeSceneIndex(), 0);
}

TEST_F(PauseResume, AnEndedLevelTakesNoPause) {
  // Nothing a player can reach pauses an ended level today; a pause there would resume into a running clock.
  for (const bool cleared : {true, false}) {
    // Both endings are tried on a freshly loaded level, since an ended one cannot be played on.
    SCOPED_TRACE(cleared ? "cleared" : "lost");
    GameControllerScript& gc = loadLevel(3);
    startPlaying(gc);
    engine.runFor(1);
    cleared ? gc.LevelClear() : gc.gameOver();
    const State ended = gc.currentState;
    // Called directly, because the check concerns the controller's own guard and not whether a
    // button is in reach.
    gc.pauseGame();
    gc.animalPauseGame();
    EXPECT_EQ(gc.currentState, ended);
    EXPECT_FALSE(gc.pauseDialogue->activeSelf());
    EXPECT_FALSE(gc.animalPauseDialogue->activeSelf());
    // With no pause open, this call must leave both the end state and the stopped clock alone.
    gc.animalPauseElements(2);
    EXPECT_EQ(gc.currentState, ended);
    EXPECT_EQ(engine.time().timeScale, 0) << "the ended level stays stopped";
  }
}

}  // namespace
