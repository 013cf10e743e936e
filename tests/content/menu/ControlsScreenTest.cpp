// A player opens the controls screen from the settings, rebinds the throttle by tapping its slot and pressing a
// key, rebinds another slot with the focus keys alone, and then drives a level with the new key. And the screen's
// texts fit their places in every language.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>

#include "engine/Input.h"
#include "frontend/FontAtlas.h"
#include "game/controls/ControlsMenu.h"
#include "packages/localization/LocalizedText.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using test::GameWalk;

namespace {

using State = GameControllerScript::GameState;

// The menu is chosen before scene 0 loads. As startUpMenu outlives a test, it is set on every
// call, which keeps one test's choice from leaking into the next.
void openControls(GameWalk& w, const std::string& menu = "MainMenu") {
  startUpMenu = menu;
  w.engine.loadSceneNow(0);
  ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
  ASSERT_TRUE(w.tap("SettingsButton"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("ControlsButton"));
  w.run(0.1);
  ASSERT_TRUE(w.shown("ControlsScreen"));
}

// Looks at the button's direct children and returns the first Text. A missing button or caption
// comes back as a bracketed note, so a failed comparison prints what was absent and the test does
// not crash on a null pointer.
std::string caption(GameWalk& w, const std::string& button) {
  Object* b = w.engine.find(button);
  if (!b) return "(no " + button + ")";
  for (Object* c : b->children())
    if (auto* t = c->getComponent<Text>()) return t->text;
  return "(no caption)";
}

TEST(ControlsScreen, APlayerRebindsTheThrottleByTapAndKeyThenDrivesWithIt) {
  GameWalk w;
  Object& focusHolder = w.engine.createObject("Focus");
  // The navigator must survive both scene loads below, the menu's and the level's.
  w.engine.dontDestroyOnLoad(focusHolder);
  auto& focus = focusHolder.addComponent<FocusNavigator>();
  openControls(w);
  EXPECT_EQ(caption(w, "BindThrottle0"), "UP");

  ASSERT_TRUE(w.tap("BindThrottle0"));
  w.run(0.1);
  EXPECT_TRUE(w.engine.input().capturing) << "waiting for a key";
  w.key(Key::I);
  w.run(0.1);
  EXPECT_EQ(w.store->getString("Input.Bind.Throttle.0"), "key:i");
  EXPECT_EQ(caption(w, "BindThrottle0"), "I");
  EXPECT_FALSE(w.engine.input().capturing);

  // A key another action holds moves over, and the screen says where from.
  ASSERT_TRUE(w.tap("BindHorn1"));
  w.run(0.1);
  w.key(Key::C);
  w.run(0.1);
  EXPECT_EQ(caption(w, "BindHorn1"), "C");
  // C was the camera's key: a key serves one action at a time, so binding it to the horn empties
  // the camera's slot, shown as "-".
  EXPECT_EQ(caption(w, "BindCamera0"), "-");
  EXPECT_NE(w.engine.find("ControlsStatus")->getComponent<Text>()->text.find("Camera"), std::string::npos);

  // Keys alone: the focus moves onto a key slot, Return starts the capture, the next key binds.
  auto focusedName = [&] { return focus.focused() ? focus.focused()->gameObject().name() : std::string(); };
  // rfind("Bind", 0) == 0 is a prefix test. Down is pressed at most 12 times until a binding slot
  // has the focus, then Left at most 4 times until its name ends in 0 or 1; the limits keep a lost
  // focus from looping forever.
  for (int i = 0; i < 12 && focusedName().rfind("Bind", 0) != 0; ++i) w.key(Key::Down);
  for (int i = 0; i < 4 && focusedName().back() != '0' && focusedName().back() != '1'; ++i) w.key(Key::Left);
  ASSERT_TRUE(focus.focused());
  // The slot reached depends on the layout, so its name is remembered and not assumed; the checks
  // after J use it.
  const std::string slot = focus.focused()->gameObject().name();
  ASSERT_EQ(slot.rfind("Bind", 0), 0u) << slot;
  w.key(Key::Return);
  w.run(0.1);
  w.key(Key::J);
  w.run(0.1);
  EXPECT_EQ(caption(w, slot), "J") << slot;
  EXPECT_EQ(focus.focused()->gameObject().name(), slot) << "J bound, it moved no focus";

  ASSERT_TRUE(w.tap("ControlsBack"));
  w.run(0.1);
  EXPECT_FALSE(w.shown("ControlsScreen"));
  EXPECT_TRUE(w.shown("SettingsScreen"));

  // Driving: Up no longer pushes the truck (unless J landed on a throttle slot: then only I and J do), I does.
  w.store->setInt("Tutorial", 1);
  // LoadLevel is the value a tap in the level list stores; setting it here starts level 1 without
  // walking through that list.
  w.store->setInt("LoadLevel", 1);
  w.store->setInt("firstTimeUser", 1);
  w.engine.loadSceneNow(1);
  ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
  ASSERT_TRUE(w.tap("ControlButtons"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  w.run(2.0);
  vehicle::CarController* car = w.level()->carController.get();
  ASSERT_TRUE(car);
  w.engine.input().setKeyHeld(Key::Up, true);
  w.run(2.0);
  w.engine.input().setKeyHeld(Key::Up, false);
  EXPECT_LT(car->speedKmh(), 2.0f) << "Up is no longer the throttle";
  w.engine.input().setKeyHeld(Key::I, true);
  w.run(3.0);
  w.engine.input().setKeyHeld(Key::I, false);
  EXPECT_GT(car->speedKmh(), 8.0f) << "I is";
}

TEST(ControlsScreen, AKeyAnotherControlTakesIsRefusedAndEscapeOnlyEndsTheWait) {
  for (const char* menu : {"MainMenu", "MainMenu1"}) {
    SCOPED_TRACE(menu);
    GameWalk w;
    openControls(w, menu);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(w.tap("BindHorn0"));
    w.run(0.1);
    w.key(Key::E);  // the engine button's key while driving: the horn would sound and the engine start
    w.run(0.1);
    EXPECT_EQ(caption(w, "BindHorn0"), "H");
    EXPECT_TRUE(w.engine.input().capturing) << "still waiting for a key";
    EXPECT_NE(w.engine.find("ControlsStatus")->getComponent<Text>()->text.find("Taken by another control"),
              std::string::npos);
    w.key(Key::I);
    w.run(0.1);
    EXPECT_EQ(caption(w, "BindHorn0"), "I");
    EXPECT_EQ(w.store->getString("Input.Bind.Horn.0"), "key:i");

    // Escape while waiting ends the wait and nothing else: the menu stays on the controls screen.
    ASSERT_TRUE(w.tap("BindHorn1"));
    w.run(0.1);
    w.key(Key::Escape);
    w.run(0.1);
    EXPECT_FALSE(w.engine.input().capturing);
    EXPECT_EQ(caption(w, "BindHorn1"), "B");
    EXPECT_TRUE(w.shown("ControlsScreen"));
    // The next Escape is the back key again.
    w.key(Key::Escape);
    w.run(0.1);
    EXPECT_FALSE(w.shown("ControlsScreen"));
  }
}

TEST(ControlsScreen, RestoreDefaultsAndTheAidsSwitchesAreStored) {
  GameWalk w;
  // Opens the screen from the second menu, where the test above came from the first.
  openControls(w, "MainMenu1");
  ASSERT_TRUE(w.tap("BindBrake0"));
  w.run(0.1);
  w.key(Key::K);
  w.run(0.1);
  EXPECT_EQ(w.store->getString("Input.Bind.Brake.0"), "key:k");
  ASSERT_TRUE(w.tap("RestoreDefaults"));
  w.run(0.1);
  EXPECT_EQ(w.store->getString("Input.Bind.Brake.0"), "key:down");
  // Beyond the one slot in the store, the whole live table must equal the defaults, so no other
  // binding may be left changed.
  EXPECT_EQ(w.engine.input().bindings(), ActionMap::defaults());

  ASSERT_TRUE(w.tap("PadTab"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("AxisleftxInvert"));
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("Input.Axis.LeftX.Invert"), 1);

  ASSERT_TRUE(w.tap("AssistsTab"));
  w.run(0.1);
  EXPECT_TRUE(w.shown("AutoBrakeOff"));
  ASSERT_TRUE(w.tap("AutoBrake"));
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("Assist.AutoBrake"), 1);
  EXPECT_TRUE(w.shown("AutoBrakeOn"));
  ASSERT_TRUE(w.tap("EasyPreset"));
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("Assist.Steering"), 1);
  EXPECT_EQ(w.store->getInt("Assist.Limiter"), 1);
  EXPECT_EQ(caption(w, "LimitSpeed"), "50 km/h");
  // One tap raises the limit by a step of 10, from the preset's 50 to 60.
  ASSERT_TRUE(w.tap("LimitSpeed"));
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("Assist.LimitKmh"), 60);

  // The back key leaves the settings altogether, as it always did; the controls screen goes with them.
  w.key(Key::Escape);
  w.run(0.1);
  EXPECT_FALSE(w.shown("SettingsScreen"));
  ASSERT_TRUE(w.tap("SettingsButton"));
  w.run(0.1);
  EXPECT_FALSE(w.shown("ControlsScreen")) << "the settings open on themselves again";
}

TEST(ControlsScreen, EveryTextFitsItsPlaceInEveryLanguage) {
  GameWalk w;
  openControls(w);
  Localization& loc = Localization::instance();
  frontend::FontAtlas fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  struct Shown {
    const Text* label;
    std::string text, language;
  };
  std::vector<Shown> shown;
  std::vector<LocalizedText*> labels;
  Object* screen = w.engine.find("ControlsScreen");
  for (Object* o : w.engine.liveObjects())
    for (Object* p = o; p; p = p->parent())
      if (p == screen) {
        if (auto* l = o->getComponent<LocalizedText>()) labels.push_back(l);
        break;
      }
  ASSERT_GT(labels.size(), 40u);
  for (const std::string& lang : loc.phrases().languages())
    for (LocalizedText* l : labels) {
      const std::string* text = loc.phrases().find(l->term, lang);
      ASSERT_TRUE(text) << l->term << " in " << lang;
      shown.push_back({l->gameObject().getComponent<Text>(), LocalizedText::shownText(*text, lang), lang});
      fonts.require(shown.back().text);
    }
  // The status line with the longest action name.
  const Text* status = w.engine.find("ControlsStatus")->getComponent<Text>();
  for (const std::string& lang : loc.phrases().languages())
    for (const char* term : {"controls.press_key", "controls.press_pad", "controls.moved_from"}) {
      std::string longest;
      for (int a = 0; a < kActionCount; ++a) {
        const std::string s =
            *loc.phrases().find(term, lang) + " " + *loc.phrases().find(actionTerm(static_cast<Action>(a)), lang);
        if (s.size() > longest.size()) longest = s;
      }
      shown.push_back({status, LocalizedText::shownText(longest, lang), lang});
      fonts.require(shown.back().text);
    }
  ImFontAtlas atlas;
  fonts.build(atlas);
  for (const Shown& s : shown) {
    const float width = fonts.font()
                            ->CalcTextSizeA(static_cast<float>(s.label->fontSize), FLT_MAX, 0, s.text.data(),
                                            s.text.data() + s.text.size())
                            .x;
    EXPECT_LE(width, s.label->rect.w) << s.language << ": " << s.text;
    EXPECT_GE(s.label->rect.x, 0);
    EXPECT_LE(s.label->rect.x + s.label->rect.w, 800);
    EXPECT_LE(s.label->rect.y + s.label->rect.h, 480);
  }
}

}  // namespace
