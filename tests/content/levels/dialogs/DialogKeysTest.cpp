// Level 1 played by keys alone: while the controls tip is up the arrows drive and move no focus, Return answers
// the tip, and the level-clear dialog opens with nothing focused, its first key showing the focus on the step
// forward, never on "Home".
#include <gtest/gtest.h>

#include "game/controls/KeyConsumers.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

using State = GameControllerScript::GameState;

std::string focusedName(const FocusNavigator& f) { return f.focused() ? f.focused()->gameObject().name() : "none"; }

TEST(DialogKeys, ArrowsDriveUnderATipAndTheClearDialogWaitsForTheFirstKey) {
  GameWalk w;
  w.store->setInt("firstTimeUser", 1);
  w.store->setInt("LoadLevel", 1);
  Object& keys = w.engine.createObject("Focus");
  w.engine.dontDestroyOnLoad(keys);
  auto& focus = keys.addComponent<FocusNavigator>();
  addButtonShortcuts(focus);
  w.engine.loadSceneNow(1);
  GameControllerScript* gc = w.level();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(w.runUntil([&] { return gc->currentState == State::isControlSelection; }, 10));
  ASSERT_TRUE(w.tap("ControlButtons"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  ASSERT_TRUE(w.runUntil([&] { return w.shown("ButtonsTutorial"); }, 5));
  w.run(1.5);  // the engine has started

  // Throttle held, the other arrows and Space tapped the while: each drives, none moves a focus.
  Input& in = w.engine.input();
  in.setKeyHeld(Key::Up, true);
  for (Key k : {Key::Left, Key::Right, Key::Down, Key::Space, Key::Left, Key::Right}) {
    w.run(0.4);
    w.key(k);
    EXPECT_EQ(focusedName(focus), "none") << keyName(k);
  }
  w.run(0.5);
  in.setKeyHeld(Key::Up, false);
  EXPECT_GT(gc->carController->speedKmh(), 5) << "the throttle key drove";
  EXPECT_TRUE(w.shown("ButtonsTutorial")) << "Space pressed the tip's button";
  w.key(Key::Return);
  EXPECT_FALSE(w.shown("ButtonsTutorial")) << "Return answers the tip";
  EXPECT_EQ(gc->currentState, State::isGamePlay);

  gc->LevelClear();
  w.run(0.1);
  ASSERT_EQ(gc->currentState, State::isLevelClear);
  EXPECT_EQ(focusedName(focus), "none") << "the dialog opens with a focus";
  // The first key shows the focus on the step forward: "Next", or "Later" on the rate-us panel over it.
  w.key(Key::Return);
  const std::string first = focusedName(focus);
  EXPECT_EQ(first, w.shown("RatePanel") ? "RateLater" : "ClearNext");
  EXPECT_EQ(gc->currentState, State::isLevelClear) << "the first key pressed a button";
  if (w.shown("RatePanel")) {
    w.key(Key::Return);
    EXPECT_FALSE(w.shown("RatePanel"));
    w.key(Key::Down);
    EXPECT_EQ(focusedName(focus), "ClearNext") << "the focus goes on to the dialog's own step forward";
  }
}

}  // namespace

namespace {

// The tutorial's first tip waits for the control dialog: it is not drawn under it, nor can a tap reach it.
TEST(DialogKeys, TheTutorialsFirstTipWaitsForTheControlDialog) {
  GameWalk w;
  w.store->setInt("firstTimeUser", 1);
  w.store->setInt("LoadLevel", SceneIndex::Tutorial);
  w.engine.loadSceneNow(SceneIndex::Tutorial);
  GameControllerScript* gc = w.level();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(w.runUntil([&] { return gc->currentState == State::isControlSelection; }, 10));
  // The walk-through starts a few seconds in, whether or not the player has chosen the controls.
  ASSERT_TRUE(w.runUntil([&] { return w.shown("PointingFinger"); }, 10));
  ASSERT_EQ(gc->currentState, State::isControlSelection);
  int tipsUp = 0;
  for (const UIElement* e : w.engine.findObjectsOfType<UIElement>())
    if (e->enabled() && drawOrder(*e).layer == UILayer::Tip) ++tipsUp;
  EXPECT_GT(tipsUp, 0) << "no tip is up with the control dialog: the case is gone";
  for (const UIElement* e : drawnElements(w.engine))
    EXPECT_NE(drawOrder(*e).layer, UILayer::Tip) << e->gameObject().name() << " is drawn with the control dialog";
  EXPECT_TRUE(w.reachableButtons().count("ControlButtons"));
  EXPECT_FALSE(w.reachableButtons().count("TutorialNext"));
  ASSERT_TRUE(w.tap("ControlButtons"));
  w.run(0.5);
  bool drawnTip = false;
  for (const UIElement* e : drawnElements(w.engine)) drawnTip = drawnTip || drawOrder(*e).layer == UILayer::Tip;
  EXPECT_TRUE(drawnTip) << "the tip shows once the dialog has gone";
}

}  // namespace
