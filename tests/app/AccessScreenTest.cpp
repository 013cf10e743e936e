// The accessibility screen as a player reaches it: with the keys alone (focus moved with the arrows, pressed with
// Return), and through the program, whose choices are in the save when the game starts again.
#include <gtest/gtest.h>

#include <cmath>

#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "tests/support/GameWalk.h"
#include "tests/support/Run.h"

using namespace wh;
using namespace wh::test;

namespace {

// Moves the focus with the arrows towards `name`, as a player looking at the screen would (the arrow along the
// longer way to it first, then the other); false when it never gets there in 12 steps.
bool focusOn(GameWalk& w, FocusNavigator& f, const std::string& name) {
  Object* target = w.engine.find(name);
  if (!target) return false;
  const Vec2 to = centre(target->getComponent<Button>()->rect);
  for (int i = 0; i < 12; ++i) {
    if (!f.focused()) {
      w.key(Key::Down);  // the first press only shows the focus
      continue;
    }
    if (f.focused()->gameObject().name() == name) return true;
    const Vec2 d = to - centre(f.focused()->rect);
    const Button* before = f.focused();
    const bool across = std::abs(d.x) > std::abs(d.y);
    w.key(across ? (d.x > 0 ? Key::Right : Key::Left) : (d.y > 0 ? Key::Down : Key::Up));
    if (f.focused() == before && std::abs(d.x) > 1 && std::abs(d.y) > 1)  // no button that way: the other axis
      w.key(across ? (d.y > 0 ? Key::Down : Key::Up) : (d.x > 0 ? Key::Right : Key::Left));
  }
  return f.focused() && f.focused()->gameObject().name() == name;
}

TEST(AccessScreen, KeysAloneOpenItStepTheTextSizeAndComeBack) {
  GameWalk w;
  Object& holder = w.engine.createObject("Focus");
  w.engine.dontDestroyOnLoad(holder);
  auto& focus = holder.addComponent<FocusNavigator>();
  w.engine.loadSceneNow(0);
  ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
  ASSERT_TRUE(focusOn(w, focus, "SettingsButton"));
  w.key(Key::Return);
  w.run(0.1);
  ASSERT_TRUE(w.shown("SettingsScreen"));
  ASSERT_TRUE(focusOn(w, focus, "AccessButton"));
  w.key(Key::Return);
  w.run(0.1);
  ASSERT_TRUE(w.shown("AccessScreen"));
  // Only the screen's own buttons take the focus: the settings beneath are covered.
  for (Button* b : focus.candidates()) {
    bool onScreen = false;
    for (Object* o = &b->gameObject(); o; o = o->parent()) onScreen = onScreen || o->name() == "AccessScreen";
    EXPECT_TRUE(onScreen) << b->gameObject().name();
  }
  ASSERT_TRUE(focusOn(w, focus, "AccessTextSize"));
  w.key(Key::Return);
  w.key(Key::Return);
  EXPECT_EQ(w.store->getInt(prefs::AccessTextSize.name), 150);
  EXPECT_EQ(w.engine.find("AccessTextSize")->findChild("Value")->getComponent<Text>()->text, "150 %");
  w.key(Key::Return);
  EXPECT_EQ(w.store->getInt(prefs::AccessTextSize.name), 100) << "after the largest comes the usual size";
  ASSERT_TRUE(focusOn(w, focus, "AccessBack"));
  w.key(Key::Return);
  w.run(0.1);
  EXPECT_FALSE(w.shown("AccessScreen"));
  EXPECT_TRUE(w.shown("SettingsScreen"));
  // The back key leaves the settings as it always has; the screen does not come back with them.
  ASSERT_TRUE(w.tap("AccessButton"));
  w.run(0.1);
  w.key(Key::Escape);
  w.run(0.1);
  EXPECT_TRUE(w.shown("PlayScreen"));
  ASSERT_TRUE(w.tap("SettingsButton"));
  w.run(0.1);
  EXPECT_TRUE(w.shown("SettingsScreen"));
  EXPECT_FALSE(w.shown("AccessScreen"));
}

TEST(AccessScreen, ChoicesAreKeptInTheSave) {
  TempDir d;
  writeFile(d.path / "access.txt",
            "wait 4.5\nclick SettingsButton\nwait 0.1\nclick AccessButton\nwait 0.1\nclick AccessTextSize\n"
            "wait 0.1\nclick AccessPalette\nwait 0.1\nclick AccessShake\nwait 0.1\nclick AccessCaptions\nwait 0.2\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/access.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, prefs::AccessTextSize.name), "125");
  EXPECT_EQ(storedValue(db, prefs::AccessPalette.name), "1");
  EXPECT_EQ(storedValue(db, prefs::AccessNoShake.name), "1");
  EXPECT_EQ(storedValue(db, prefs::AccessCaptions.name), "1");
  // The next start shows the stored choices.
  writeFile(d.path / "again.txt",
            "wait 4.5\nclick SettingsButton\nwait 0.1\nclick AccessButton\nwait 0.1\n"
            "click AccessTextSize\nwait 0.2\n");
  r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/again.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(storedValue(db, prefs::AccessTextSize.name), "150");
}

}  // namespace
