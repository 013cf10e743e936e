// Level 1 as a newcomer sees it in a real window under a private X server: what comes first is drawn on top and
// takes the taps (dialogs over tips over the HUD over the rear-view inset, the loading screen over everything,
// the minimap's picture included). Checked for what matters at a few points, never pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "frontend/Pixels.h"
#include "frontend/Window.h"
#include "game/controls/KeyConsumers.h"
#include "game/play/Checkpoint.h"
#include "game/vehicle/ReversingKit.h"
#include "tests/support/GameWalk.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

using LayersWindowTest = test::DisplayTest;
using State = GameControllerScript::GameState;

// Mean colour difference per pixel between two shots over a canvas rectangle.
float difference(const Pixels& a, const Pixels& b, const UIRect& r) {
  float sum = 0;
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x, ++n) {
      const Rgb p = rgbAt(a, x, y);
      const Rgb q = rgbAt(b, x, y);
      sum += static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
    }
  return n ? sum / static_cast<float>(n) : 0;
}

bool overlap(const UIRect& a, const UIRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Button* button(Engine& e, const std::string& name) {
  Object* o = e.find(name);
  return o ? o->getComponent<Button>() : nullptr;
}

// A blue button face (the HUD's buttons), not a dark panel over it.
bool buttonBlue(Rgb c) { return c.b > 140 && c.b > c.r + 60; }

// A point of a button's face clear of its caption.
Vec2 face(const UIRect& r) { return {r.x + 5, r.y + 5}; }

void level1InAWindow() {
  test::GameWalk w;
  w.store->setInt("firstTimeUser", 1);  // the controls tip shows as the engine starts
  w.store->setInt("LoadLevel", 1);
  Object& keys = w.engine.createObject("Focus");  // the keyboard, as the program sets it up
  w.engine.dontDestroyOnLoad(keys);
  addButtonShortcuts(keys.addComponent<FocusNavigator>());
  w.engine.loadSceneNow(1);
  w.engine.step(0.02);
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(w.engine, options)) << window.error();
  window.setPaced(false);
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      w.engine.step(0.02);
      window.draw(w.engine);
    }
  };
  auto shot = [&](const char* name) {
    Pixels p;
    w.engine.step(0.02);
    window.draw(w.engine, &p);
    test::keepShot(p, std::string("layers-") + name);
    return p;
  };
  auto key = [&](Key k) {
    w.engine.input().pressKey(k);
    run(0.1);
  };
  GameControllerScript* gc = w.level();
  ASSERT_NE(gc, nullptr);

  // The loading screen hides everything, the minimap's picture of the ground too.
  {
    gc->loadingScreen->setActive(true);
    const Pixels p = shot("loading");
    const Image& map = *w.engine.find("MiniMap")->getComponent<Image>();
    EXPECT_LT(rgbAt(p, centre(map.rect)).sum(), 30) << "the minimap shows through the loading screen";
    gc->loadingScreen->setActive(false);
  }

  // The opening objective leaves the HUD's buttons uncovered: every corner of each takes its own tap.
  {
    ASSERT_EQ(gc->currentState, State::isObjective);
    const Object* objective = gc->objectiveElements.front().get();
    ASSERT_TRUE(objective && objective->activeInHierarchy());
    const UIRect panel = objective->getComponent<Image>()->rect;
    const Pixels p = shot("objective");
    const auto drawn = drawnElements(w.engine);
    for (const char* name : {"LightsButton", "RadioButton", "HornButton", "HazardButton", "WipersButton", "PauseButton",
                             "RearViewButton", "TopViewButton"}) {
      SCOPED_TRACE(name);
      const Button* b = button(w.engine, name);
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(overlap(panel, b->rect));
      const UIRect& r = b->rect;
      for (Vec2 corner : {Vec2(r.x + 3, r.y + 3), Vec2(r.x + r.w - 3, r.y + 3), Vec2(r.x + 3, r.y + r.h - 3),
                          Vec2(r.x + r.w - 3, r.y + r.h - 3)}) {
        EXPECT_EQ(tapTarget(drawn, corner), b) << corner.x << "," << corner.y;
        EXPECT_TRUE(buttonBlue(rgbAt(p, corner))) << corner.x << "," << corner.y;
      }
    }
    // In the band of sky, clear of the middle of the view where the opening plays (in level 8 a horse walks to
    // its trailer, its head at y 115 in its camera's view).
    EXPECT_LE(panel.y + panel.h, 112);
  }

  // Driving with the controls tip up; then the pause key: the dialog covers the tip, which waits for it.
  ASSERT_TRUE(w.runUntil([&] { return gc->currentState == State::isControlSelection; }, 10));
  ASSERT_TRUE(w.tap("ControlButtons"));
  run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  run(1.5);
  ASSERT_TRUE(w.shown("ButtonsTutorial"));
  Button* gotIt = button(w.engine, "ButtonsTutorialClose");
  ASSERT_NE(gotIt, nullptr);
  const Vec2 tipBeside{140, 108};  // the tip's band left of where the pause dialog opens
  {
    const Pixels p = shot("tip");
    EXPECT_LT(rgbAt(p, tipBeside).sum(), 120) << "the tip's panel";
    EXPECT_TRUE(buttonBlue(rgbAt(p, face(gotIt->rect))));
    EXPECT_EQ(tapTarget(drawnElements(w.engine), centre(gotIt->rect)), gotIt);
    const Button* rear = button(w.engine, "RearViewButton");
    ASSERT_NE(rear, nullptr);
    EXPECT_FALSE(overlap(gotIt->rect, rear->rect)) << "\"Got It\" lies over \"Rear view\"";
  }
  key(Key::Escape);
  ASSERT_EQ(gc->currentState, State::isPause);
  {
    const Pixels p = shot("pause-over-tip");
    const Image& dialog = *gc->pauseDialogue->getComponent<Image>();
    const Rgb middle = rgbAt(p, centre(dialog.rect));
    EXPECT_LT(middle.sum(), 150) << "the pause dialog's dark panel at its centre";
    EXPECT_GT(rgbAt(p, tipBeside).sum(), 300) << "the tip is not drawn beside the dialog: sky shows";
    EXPECT_FALSE(buttonBlue(rgbAt(p, face(gotIt->rect)))) << "\"Got It\" is drawn over the dialog";
    EXPECT_NE(tapTarget(drawnElements(w.engine), centre(gotIt->rect)), gotIt) << "\"Got It\" takes taps";
  }
  key(Key::Escape);
  ASSERT_EQ(gc->currentState, State::isGamePlay);
  ASSERT_TRUE(w.shown("ButtonsTutorial")) << "the tip is back once the dialog has gone";
  key(Key::Return);  // answers the tip
  ASSERT_FALSE(w.shown("ButtonsTutorial"));

  // The rear view (its key), and the checkpoint's "+15 Seconds" over it: the HUD's text is drawn on the inset.
  key(Key::V);
  const auto* kit = w.engine.findObjectOfType<ReversingKit>();
  ASSERT_TRUE(kit && kit->insetCamera());
  const auto* chain = w.engine.findObjectOfType<Checkpoint>();
  ASSERT_NE(chain, nullptr);
  Object* extra = chain->extraTimeText.get();
  ASSERT_NE(extra, nullptr);
  const UIRect label = extra->findChild("ExtraTimeLabel")->getComponent<Text>()->rect;
  ASSERT_TRUE(overlap(label, kit->insetRect));
  extra->setActive(true);
  const Pixels with = shot("inset-with-text");
  extra->setActive(false);
  const Pixels without = shot("inset-without-text");
  EXPECT_GT(difference(with, without, label), 12) << "\"+15 Seconds\" is hidden under the rear view";

  // A tip still up when the level is lost: the game-over dialog covers it, and its buttons take the taps.
  Object* tip = w.engine.find("TutorialPanels")->findChild("ButtonsTutorial");
  ASSERT_NE(tip, nullptr);
  tip->setActive(true);
  gc->gameOver();
  run(0.1);
  ASSERT_EQ(gc->currentState, State::isGameOver);
  {
    const Pixels p = shot("game-over-over-tip");
    const Image& dialog = *gc->gameOverDialogue->getComponent<Image>();
    EXPECT_LT(rgbAt(p, centre(dialog.rect)).sum(), 150) << "the game-over dialog's dark panel at its centre";
    EXPECT_GT(rgbAt(p, tipBeside).sum(), 300) << "the tip is drawn beside the game-over dialog";
    const auto drawn = drawnElements(w.engine);
    EXPECT_NE(tapTarget(drawn, centre(gotIt->rect)), gotIt);
    EXPECT_EQ(tapTarget(drawn, centre(button(w.engine, "OverRestart")->rect)), button(w.engine, "OverRestart"));
  }
}

TEST_F(LayersWindowTest, DialogsComeFirstAndTheLoadingScreenHidesEverything) {
  EXPECT_EXIT(
      {
        level1InAWindow();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

// The keyboard's focus ring, moved by the arrow keys, on a yellow tile and on a dark dialog: on each, the ring
// holds pixels far from the background's colour.
void focusRingOnEveryBackground() {
  Engine engine;
  Object& keys = engine.createObject("Focus");
  auto& focus = keys.addComponent<FocusNavigator>();
  struct Tile {
    const char* name;
    Color color;
    UIRect rect;
  };
  const Tile tiles[] = {{"YellowTile", {1, 0.85f, 0.1f, 1}, {60, 120, 300, 240}},
                        {"DarkDialog", {0.05f, 0.08f, 0.12f, 1}, {440, 120, 300, 240}}};
  std::vector<Button*> buttons;
  Object& screen = engine.createObject("Screen");
  for (const Tile& t : tiles) {
    Object& panel = engine.createObject(t.name, &screen);
    auto& img = panel.addComponent<Image>();
    img.rect = t.rect;
    img.color = t.color;
    Object& o = engine.createObject(std::string(t.name) + "Button", &panel);
    auto& face = o.addComponent<Image>();
    face.rect = {t.rect.x + 75, t.rect.y + 95, 150, 50};
    face.color = {0.16f, 0.45f, 0.75f, 0.95f};
    auto& b = o.addComponent<Button>();
    b.rect = face.rect;
    buttons.push_back(&b);
  }
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  window.setPaced(false);
  engine.step(0.02);
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(tiles[i].name);
    engine.input().pressKey(i == 0 ? Key::Left : Key::Right);
    engine.step(0.02);
    ASSERT_EQ(focus.focused(), buttons[i]);
    Pixels p;
    window.draw(engine, &p);
    const UIRect& r = buttons[i]->rect;
    const Rgb tile = rgbAt(p, {r.x - 30, r.y + r.h / 2});
    float contrast = 0;  // the ring's pixel most unlike the background
    for (float dx = 0.5f; dx < 9; dx += 1) {
      const Rgb c = rgbAt(p, {r.x - dx, r.y + r.h / 2});
      contrast = std::max(contrast, std::abs(c.r - tile.r) + std::abs(c.g - tile.g) + std::abs(c.b - tile.b));
    }
    EXPECT_GT(contrast, 300) << "the ring melts into this background";
  }
}

TEST_F(LayersWindowTest, TheFocusRingStandsOutOnEveryBackground) {
  EXPECT_EXIT(
      {
        focusRingOnEveryBackground();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
