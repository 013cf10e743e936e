#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "tests/support/UiScene.h"

using namespace wh;
using wh::test::UiScene;

namespace {

struct Pedal : HoldControl {
  bool down = false;
  void setPressed(bool p) override { down = p; }
};

struct FocusScene : UiScene {
  FocusNavigator& nav = engine.createObject("Focus").addComponent<FocusNavigator>();
  std::vector<std::string> tapped;
  Button& button(const std::string& name, UIRect r, Object* parent) {
    Button& b = element<Button>(name, r, 10, parent);
    // The name is captured by copy, because the listener runs long after this reference parameter
    // is gone.
    b.onClick.addListener([this, name] { tapped.push_back(name); });
    return b;
  }
  void key(Key k) {
    // The press is only queued on the input; the step that follows lets the navigator act on it
    // before the test looks.
    engine.input().pressKey(k);
    engine.step(0.02);
  }
  std::string focusedName() const { return nav.focused() ? nav.focused()->gameObject().name() : "none"; }
};

// A pause dialog over a HUD button: the focus starts in the dialog and moves by the arrows.
TEST_F(FocusScene, ArrowsMoveAVisibleFocusAndReturnPressesIt) {
  button("HudButton", {10, 40, 80, 36}, nullptr);
  Image& dialog = element<Image>("PauseDialog", {180, 60, 440, 360}, 50);
  button("PauseHome", {200, 340, 130, 50}, &dialog.gameObject());
  button("PauseRestart", {335, 340, 130, 50}, &dialog.gameObject());
  button("PauseResume", {470, 340, 130, 50}, &dialog.gameObject());
  engine.step(0.02);
  struct Case {
    Key key;
    std::string focused;
  };
  for (const Case& c :
       {Case{Key::Return, "PauseHome"}, Case{Key::Right, "PauseRestart"}, Case{Key::Right, "PauseResume"},
        Case{Key::Right, "PauseResume"}, Case{Key::Left, "PauseRestart"}, Case{Key::Up, "PauseRestart"}}) {
    key(c.key);
    EXPECT_EQ(focusedName(), c.focused) << keyName(c.key);
  }
  EXPECT_TRUE(tapped.empty()) << "the first Return only shows the focus";
  key(Key::Return);
  key(Key::Space);
  EXPECT_EQ(tapped, (std::vector<std::string>{"PauseRestart", "PauseRestart"}));
  dialog.gameObject().setActive(false);
  engine.step(0.02);
  EXPECT_EQ(focusedName(), "none") << "a focus on a hidden button is dropped";
  key(Key::Down);
  EXPECT_EQ(focusedName(), "HudButton");
}

TEST_F(FocusScene, WhileDrivingControlsAreUpArrowsDriveAndShortcutsTapTheHud) {
  Object& hud = engine.createObject("GameCanvas");
  button("PauseButton", {10, 40, 80, 36}, &hud);
  Object& gas = engine.createObject("gas", &hud);
  gas.addComponent<Image>().rect = {700, 380, 80, 80};
  Pedal& pedal = gas.addComponent<Pedal>();
  nav.shortcuts = {{Key::P, "PauseButton"}};
  engine.step(0.02);
  EXPECT_TRUE(nav.driving());
  // With the pedal up, Down shows no focus, so the Return after it has nothing to press and the
  // tap list stays empty.
  key(Key::Down);
  key(Key::Return);
  EXPECT_EQ(focusedName(), "none");
  EXPECT_TRUE(tapped.empty());
  key(Key::P);
  EXPECT_EQ(tapped, (std::vector<std::string>{"PauseButton"}));
  EXPECT_FALSE(pedal.down);

  // A dialog over the HUD (the pedals still showing beside it) takes the arrows again.
  Image& dialog = element<Image>("ControlDialog", {180, 60, 440, 360}, 50);
  button("ControlButtons", {220, 140, 360, 50}, &dialog.gameObject());
  engine.step(0.02);
  EXPECT_FALSE(nav.driving());
  key(Key::Down);
  EXPECT_EQ(focusedName(), "ControlButtons");
}

// A tip over the driving screen: the arrows and Space stay with the vehicle, only Return answers the tip. A dialog
// opening over the screen takes no focus left on it: its first key shows the focus on the dialog's forward button.
TEST_F(FocusScene, ATipTakesNoFocusWhileDrivingAndADialogStartsOnItsForwardButton) {
  Object& hud = engine.createObject("GameCanvas");
  button("HornButton", {560, 248, 90, 44}, &hud);
  Object& gas = engine.createObject("gas", &hud);
  gas.addComponent<Image>().rect = {700, 380, 80, 80};
  gas.addComponent<Pedal>();
  Image& tip = element<Image>("ButtonsTutorial", {100, 82, 530, 52}, 60);
  tip.layer = UILayer::Tip;
  button("GotIt", {116, 140, 100, 36}, &tip.gameObject());
  engine.step(0.02);
  EXPECT_TRUE(nav.driving()) << "a tip is no dialog";
  for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space}) {
    key(k);
    EXPECT_EQ(focusedName(), "none") << keyName(k);
  }
  EXPECT_TRUE(tapped.empty()) << "Space is the handbrake, not the tip's button";
  key(Key::Return);
  EXPECT_EQ(tapped, (std::vector<std::string>{"GotIt"}));

  // A dialog of the lower HUD layer's orders still comes first: the layer decides.
  tapped.clear();
  Image& dialog = element<Image>("PauseDialog", {180, 60, 440, 360}, 5);
  dialog.layer = UILayer::Dialog;
  button("PauseHome", {200, 340, 130, 50}, &dialog.gameObject());
  button("PauseResume", {470, 340, 130, 50}, &dialog.gameObject()).focusFirst = true;
  engine.step(0.02);
  EXPECT_FALSE(nav.driving());
  const auto drawn = drawnElements(engine);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &tip), 0) << "the tip waits while the dialog is up";
  EXPECT_NE(tapTarget(drawn, {166, 158}), tip.gameObject().findChild("GotIt")->getComponent<Button>());
  key(Key::Return);
  EXPECT_EQ(focusedName(), "PauseResume");
  EXPECT_TRUE(tapped.empty()) << "the first key only shows the focus";
  key(Key::Left);
  EXPECT_EQ(focusedName(), "PauseHome");

  // Over a screen with a focus of its own (no driving controls), a new dialog drops it.
  dialog.gameObject().setActive(false);
  gas.setActive(false);
  engine.step(0.02);
  key(Key::Down);
  ASSERT_NE(focusedName(), "none");
  dialog.gameObject().setActive(true);
  engine.step(0.02);
  key(Key::Return);
  EXPECT_EQ(focusedName(), "PauseResume");
  EXPECT_TRUE(tapped.empty()) << "Return must not press what the dialog now covers";
}

}  // namespace
