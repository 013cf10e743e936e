/*
 * Walks IntroLevelManager through its guided tour of the controls. The opening locks the controls,
 * then the tour unlocks one at a time with a finger and a hint; nextTutorial operates the current
 * control and presents the next. At step 19 the tour stops until the static count of cleared
 * checkpoints rises, and it ends with a final instruction. The fixture builds the controls from a
 * string with one letter for each, so an index in the string is also the step number. Tests call
 * build or begin first, since SetUp creates no scene.
 */
#include "game/play/IntroLevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "game/play/Checkpoint.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// b button, p pedal, s scrollbar, c button + pedal + scrollbar on one object, m none of them (a map).
// Four lever steps (2, 5, 9, 21): one more than the lever table holds.
constexpr const char* kKinds = "bpsmbcbpbsbbbbbbbbbbbsbpb";

// Checkpoint::checkpointsCleared is static and shared with other tests, so it is saved, set to 0
// for the test and put back afterwards.
struct Walkthrough : ::testing::Test {
  Engine engine;
  IntroLevelManager* intro = nullptr;
  std::vector<Object*> control;
  std::vector<int> clicks;
  Object* finger = nullptr;
  Object* checkpoints = nullptr;
  Object* instruction = nullptr;
  Text* hint = nullptr;
  Text* instructionText = nullptr;
  int savedCleared = 0;

  void SetUp() override {
    engine.setStore(std::make_unique<test::MemoryStore>());
    savedCleared = Checkpoint::checkpointsCleared;
    Checkpoint::checkpointsCleared = 0;
  }
  void TearDown() override { Checkpoint::checkpointsCleared = savedCleared; }

  // The vectors control, clicks and the manager's own lists are filled in step, so one index means
  // the same control in each. Nothing runs until the caller steps the engine, which leaves room to
  // change the scene first.
  void build(const std::string& kinds = kKinds, bool localizedLabels = false) {
    intro = &engine.createObject("Intro").addComponent<IntroLevelManager>();
    clicks.assign(kinds.size(), 0);
    for (size_t i = 0; i < kinds.size(); ++i) {
      Object& o = engine.createObject("control " + std::to_string(i));
      const char k = kinds[i];
      if (k == 'b' || k == 'c') {
        auto& b = o.addComponent<Button>();
        b.rect = {100.0f + 10 * i, 200, 60, 40};
        b.onClick.addListener([this, i] { ++clicks[i]; });
      }
      if (k == 'p' || k == 'c') o.addComponent<vehicle::VehicleInputControl>();
      // The start value 0.25 is none of the values the tour sets (0.5, 1 and 0), so a lever that
      // was left alone can be recognised.
      if (k == 's' || k == 'c') o.addComponent<Scrollbar>().setValue(0.25f);
      control.push_back(&o);
      intro->controls.push_back(&o);
      intro->notifications.push_back("hint " + std::to_string(i));
    }
    finger = &engine.createObject("Finger");
    finger->addComponent<Image>().rect = {0, 0, 20, 10};
    finger->setActive(false);
    intro->pointingFinger = finger;
    auto label = [&](const std::string& name) -> Text& {
      Object& o = engine.createObject(name);
      Text& t = o.addComponent<Text>();
      // Tests of the language need this component on the labels; the others check the plain text.
      if (localizedLabels) o.addComponent<LocalizedText>();
      return t;
    };
    hint = &label("Hint");
    intro->notificationText = hint;
    checkpoints = &engine.createObject("Checkpoints");
    intro->Checkpoints = checkpoints;
    instruction = &engine.createObject("Instruction");
    instruction->setActive(false);
    intro->instruction = instruction;
    instructionText = &label("InstructionText");
    intro->instructionText = instructionText;
  }

  // True if none of the parts found on the object is locked. An object without any, such as the
  // map, therefore counts as unlocked.
  bool unlocked(size_t i) const {
    Object& o = *control[i];
    if (auto* b = o.getComponent<Button>(); b && !b->interactable) return false;
    if (auto* p = o.getComponent<vehicle::VehicleInputControl>(); p && !p->enabled()) return false;
    if (auto* s = o.getComponent<Scrollbar>(); s && !s->interactable) return false;
    return true;
  }
  // Leaves out the map, which has nothing to lock. It reads kKinds and not the string given to
  // build, so use it only with the default scene.
  bool noneUnlocked() const {
    for (size_t i = 0; i < control.size(); ++i)
      if (kKinds[i] != 'm' && unlocked(i)) return false;
    return true;
  }
  float lever(size_t i) const { return control[i]->getComponent<Scrollbar>()->value(); }
  /// Into the walk-through: the 8-second lock and step 0 at 8.2 seconds.
  void begin() {
    build();
    engine.runFor(8.3);
  }
};

TEST_F(Walkthrough, OpeningLocksEveryControlThenShowsStepZeroAndHidesTheCheckpoints) {
  build();
  // The three runs stop at 7.9, 8.1 and 8.3 s: before the lock, between the lock and step 0 at 8.2
  // s, and after step 0.
  engine.runFor(7.9);
  for (size_t i = 0; i < control.size(); ++i) EXPECT_TRUE(unlocked(i)) << "the scene's state until 8 s: " << i;
  EXPECT_FALSE(finger->activeSelf());
  engine.runFor(0.2);
  EXPECT_TRUE(noneUnlocked()) << "button, pedal and lever all locked, also on one object";
  EXPECT_FALSE(control[5]->getComponent<Button>()->interactable);
  EXPECT_FALSE(control[5]->getComponent<vehicle::VehicleInputControl>()->enabled());
  EXPECT_FALSE(control[5]->getComponent<Scrollbar>()->interactable);
  EXPECT_TRUE(checkpoints->activeSelf());
  engine.runFor(0.2);
  EXPECT_EQ(intro->controlNum, 0);
  EXPECT_TRUE(unlocked(0));
  EXPECT_FALSE(unlocked(1));
  EXPECT_TRUE(finger->activeSelf());
  EXPECT_EQ(hint->text, "hint 0");
  EXPECT_FALSE(checkpoints->activeSelf());
  // The finger's graphic is centred on the control's rectangle (100, 200, 60 x 40).
  const UIRect r = finger->getComponent<Image>()->rect;
  // The control's centre is (130, 220). Half of the finger's 20 x 10 is taken off, which gives
  // (120, 215).
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.y, 215);
  EXPECT_EQ(clicks[0], 0) << "presenting a step does not press it";
}

TEST_F(Walkthrough, TwentyFiveControlsWalkedThroughWithTheCheckpointWaitAtStepNineteen) {
  begin();
  for (int step = 0; step < 19; ++step) {
    intro->nextTutorial();
    // A press raises the click count only where the object has a button; pedals, plain levers and
    // the map stay at 0.
    EXPECT_EQ(clicks[static_cast<size_t>(step)], kKinds[step] == 'b' || kKinds[step] == 'c' ? 1 : 0) << step;
    EXPECT_EQ(intro->controlNum, step + 1);
    EXPECT_TRUE(unlocked(static_cast<size_t>(step + 1)));
    EXPECT_EQ(hint->text, "hint " + std::to_string(step + 1));
  }
  // Steps 2, 5 and 9 are the first three lever steps and take their values in this order.
  EXPECT_FLOAT_EQ(lever(2), 0.5f);
  EXPECT_FLOAT_EQ(lever(5), 1.0f);
  EXPECT_FLOAT_EQ(lever(9), 0.0f);
  EXPECT_FALSE(checkpoints->activeSelf());

  // Step 19 reveals the checkpoints instead of pressing its control.
  intro->nextTutorial();
  const auto& log = engine.log().lines();
  const auto at = std::find(log.begin(), log.end(), ">= 19");
  ASSERT_NE(at, log.end());
  // Checked before the next entry is read, so a log that ends here fails the test instead of
  // reading past its end.
  ASSERT_NE(at + 1, log.end());
  EXPECT_EQ(*(at + 1), "19");
  EXPECT_TRUE(checkpoints->activeSelf());
  EXPECT_TRUE(instruction->activeSelf());
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_TRUE(intro->checkPointCleared);
  // The control of step 19 is not pressed by the tour, either now or when the wait is over.
  EXPECT_EQ(clicks[19], 0);

  // Waiting: taps and frames change nothing until a checkpoint is cleared.
  for (int i = 0; i < 3; ++i) intro->nextTutorial();
  engine.runFor(1);
  EXPECT_EQ(intro->controlNum, 19);
  EXPECT_EQ(clicks[19], 0);
  EXPECT_FALSE(unlocked(20));
  EXPECT_FALSE(finger->activeSelf());

  // The rise is noticed in the next frame without a tap, and step 20 is presented at once.
  Checkpoint::checkpointsCleared = 1;
  engine.step(0.02);
  EXPECT_FALSE(intro->checkPointCleared);
  EXPECT_EQ(intro->controlNum, 20);
  EXPECT_TRUE(finger->activeSelf());
  EXPECT_TRUE(unlocked(20));
  EXPECT_EQ(hint->text, "hint 20");

  for (int step = 20; step < 24; ++step) intro->nextTutorial();
  EXPECT_FLOAT_EQ(lever(21), 0.25f) << "a fourth lever step leaves the lever where it is";
  // Index 2 is the last of the three lever values, and the extra lever step does not move beyond
  // it.
  EXPECT_EQ(intro->sliderNum, 2);
  // The panel may still be open from step 19, so what matters is that it does not yet show the
  // final text.
  EXPECT_FALSE(instruction->activeSelf() && instructionText->text == IntroLevelManager::kFinalInstruction);

  intro->nextTutorial();  // step 24, the last
  EXPECT_EQ(clicks[24], 1);
  EXPECT_EQ(intro->controlNum, 25);
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_TRUE(instruction->activeSelf());
  EXPECT_EQ(instructionText->text, "Collect the remaining checkpoints and Park the Bus");

  // Past the end nothing happens, and nothing was ever locked again.
  intro->nextTutorial();
  // Asks directly for index 25, one past the last control, which must be ignored and not read
  // beyond the list.
  intro->tutorialFunc(25);
  EXPECT_EQ(clicks[24], 1);
  EXPECT_EQ(intro->controlNum, 25);
  EXPECT_FALSE(finger->activeSelf());
  for (size_t i = 0; i < control.size(); ++i) EXPECT_TRUE(unlocked(i)) << i;
}

TEST_F(Walkthrough, AFailingButtonIsLoggedAndTheWalkThroughMovesOn) {
  begin();
  // This listener comes after the counting one. Its exception must stay inside the press: if it
  // escaped, the player would be stuck at step 0 with the other controls locked.
  control[0]->getComponent<Button>()->onClick.addListener(
      [] { throw MissingReference("the vehicle's lights are gone"); });
  intro->nextTutorial();
  EXPECT_TRUE(engine.log().containsPart("the vehicle's lights are gone"));
  EXPECT_EQ(intro->controlNum, 1);
  EXPECT_TRUE(unlocked(1));
}

TEST_F(Walkthrough, APlayedAgainTutorialWaitsForOneMoreCheckpointNotTheRunsFirst) {
  // Set before the tour begins, so a test for "at least one cleared" would end the wait at once.
  // The count must rise from 6 to 7 during the wait.
  Checkpoint::checkpointsCleared = 6;  // earlier levels, or this tutorial before a restart
  begin();
  while (intro->controlNum < 19) intro->nextTutorial();
  intro->nextTutorial();
  engine.step(0.02);
  EXPECT_EQ(intro->controlNum, 19);
  Checkpoint::checkpointsCleared = 7;
  engine.step(0.02);
  EXPECT_EQ(intro->controlNum, 20);
  EXPECT_TRUE(finger->activeSelf());
}

TEST_F(Walkthrough, HintsAndTheFinalInstructionFollowTheLanguage) {
  Localization& loc = Localization::instance();
  // Localization is a single shared object. A failed ASSERT leaves the function early, and the
  // destructor resets it in that case too, so German does not leak into other tests.
  struct Restore {
    ~Restore() { Localization::instance().reset(); }
  } restore;
  std::string error;
  auto table = PhraseTable::parse(R"({"languages": ["English", "German"], "phrases": {
      "hint.gas": {"English": "Press the pedal", "German": "Tritt aufs Pedal"},
      "tutorial.final": {"English": "Collect the remaining checkpoints and Park the Bus",
                         "German": "Sammle die restlichen Kontrollpunkte ein und parke den Bus"}}})",
                                  error);
  ASSERT_TRUE(table) << error;
  loc.reset();
  loc.setPhrases(std::move(*table));
  // Two controls are enough to reach the end in two calls. The hints are then replaced by phrase
  // keys before the first frame runs.
  build("bb", true);
  intro->notifications = {"hint.gas", "hint.gas"};
  engine.runFor(8.3);
  EXPECT_EQ(hint->text, "Press the pedal");
  loc.setCurrentLanguage("German");
  // Labels pick up a new language in the following frame, not at the moment it is set.
  engine.step(0.02);
  EXPECT_EQ(hint->text, "Tritt aufs Pedal") << "the hint changes with the language";
  intro->nextTutorial();
  // The second call finishes the tour while German is active, so the final instruction must appear
  // translated from the start and later change back to English.
  intro->nextTutorial();
  EXPECT_EQ(instructionText->text, "Sammle die restlichen Kontrollpunkte ein und parke den Bus");
  loc.setCurrentLanguage("English");
  engine.step(0.02);
  EXPECT_EQ(instructionText->text, "Collect the remaining checkpoints and Park the Bus");
}

}  // namespace
