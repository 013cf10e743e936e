// The main menus as a newcomer meets them: the back key asks before the game quits and steps back one screen at
// a time, the first menu's quality slider shows the quality drawn, and the second menu's bus stands in sight, its
// level grid scrolls by the scrollbar and the wheel, and its marked level reads as a localized label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameScenes.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/mesh/MeshOps.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

struct MenuWays : ::testing::Test {
  GameWalk w;
  /// Opens a menu past its start cover, on a store that has seen the game before (no first-run offer).
  void openMenu(const char* menu, int cleared = 1) {
    startUpMenu = menu;
    w.store->setInt("FirstTime", 1);
    w.store->setInt("LevelsCleared", cleared);
    w.engine.loadSceneNow(0);
    ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
  }
  Object& object(const std::string& name) {
    Object* o = w.engine.find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  /// A press and release at one point, as a finger's tap on a control that is not a button.
  void touch(Vec2 p) { w.drag(p, p, 0.02); }
};

struct MenuQuit : MenuWays, ::testing::WithParamInterface<const char*> {};

TEST_P(MenuQuit, TheBackKeyOnThePlayScreenAsksBeforeTheGameQuits) {
  {
    openMenu(GetParam());
    w.key(Key::Escape);
    EXPECT_TRUE(w.shown("QuitDialog"));
    EXPECT_FALSE(w.engine.app().quitRequested());
    EXPECT_FALSE(w.tap("SettingsButton")) << "the question holds the screen below";
    EXPECT_FALSE(w.shown("SettingsScreen"));

    w.key(Key::Escape);  // asked again: no
    EXPECT_FALSE(w.shown("QuitDialog"));
    EXPECT_FALSE(w.engine.app().quitRequested());
    w.key(Key::Escape);
    ASSERT_TRUE(w.tap("QuitNo"));
    w.run(0.1);
    EXPECT_FALSE(w.shown("QuitDialog"));
    EXPECT_FALSE(w.engine.app().quitRequested());
    EXPECT_TRUE(w.tap("SettingsButton")) << "the play screen is usable again";
    w.run(0.1);
    w.key(Key::Escape);  // settings -> play screen, no question
    EXPECT_FALSE(w.shown("QuitDialog"));

    // By keys alone the focus starts on "no": Return twice (the first shows the focus) keeps the game running.
    auto& focus = w.engine.createObject("Focus").addComponent<FocusNavigator>();
    w.key(Key::Escape);
    w.key(Key::Return);
    ASSERT_TRUE(focus.focused());
    EXPECT_EQ(focus.focused()->gameObject().name(), "QuitNo");
    w.key(Key::Return);
    w.run(0.1);
    EXPECT_FALSE(w.shown("QuitDialog"));
    EXPECT_FALSE(w.engine.app().quitRequested());

    w.key(Key::Escape);
    ASSERT_TRUE(w.tap("QuitYes"));
    w.run(0.1);
    EXPECT_TRUE(w.engine.app().quitRequested());
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuQuit, ::testing::Values("MainMenu", "MainMenu1"));

TEST_F(MenuWays, TheQuitQuestionReadsInEveryLanguage) {
  const auto& phrases = Localization::instance().phrases();
  for (const std::string& language : phrases.languages())
    for (const char* key : {"menu.quit_confirm", "common.yes", "common.no"}) {
      const auto text = phrases.find(key, language);
      EXPECT_TRUE(text && !text->empty()) << key << " in " << language;
    }
}

TEST_F(MenuWays, TheBackKeyOnTheFreeRoamScreenGoesBackOneScreen) {
  w.store->setInt("freeroam", 1);
  openMenu("MainMenu1");
  ASSERT_TRUE(w.tap("PlayButton"));
  w.run(0.1);
  ASSERT_TRUE(w.tap("FreeRoamTile"));
  w.run(0.1);
  ASSERT_TRUE(w.shown("FreeRoamScreen"));
  auto* menu = w.engine.findObjectOfType<MainMenuScript1>();
  ASSERT_NE(menu, nullptr);

  w.key(Key::Escape);
  EXPECT_FALSE(w.shown("FreeRoamScreen"));
  EXPECT_TRUE(w.shown("LevelScreen"));
  EXPECT_EQ(menu->currentState, MainMenuScript1::MainMenuState::LevelSelectionScreen);
  w.key(Key::Escape);
  EXPECT_FALSE(w.shown("LevelScreen"));
  EXPECT_TRUE(w.shown("PlayScreen"));
  EXPECT_FALSE(w.shown("QuitDialog"));
}

TEST_F(MenuWays, TheQualitySliderShowsTheQualityDrawnUntilAChoiceIsStored) {
  struct Case {
    int drawn;
    float slider;
  };
  for (const Case& c : {Case{2, 1.0f}, Case{1, 0.5f}, Case{0, 0.0f}, Case{4, 1.0f}}) {
    SCOPED_TRACE(c.drawn);
    w.store->deleteKey("Graphics");
    openMenu("MainMenu");
    w.engine.app().setQualityLevel(c.drawn);
    ASSERT_TRUE(w.tap("SettingsButton"));
    w.run(0.1);
    EXPECT_EQ(object("GraphicsSlider").getComponent<Slider>()->value(), c.slider);
    ASSERT_TRUE(w.tap("SettingsBack")) << "leaving keeps what is drawn";
    w.run(0.1);
    EXPECT_EQ(w.engine.app().qualityLevel(), std::min(c.drawn, 2));
    EXPECT_EQ(w.store->getFloat("Graphics"), static_cast<float>(std::min(c.drawn, 2)));
  }
  // A tap at the slider's low end, then back: low is drawn and stored, and the slider shows it next time.
  ASSERT_TRUE(w.tap("SettingsButton"));
  w.run(0.1);
  const UIRect r = object("GraphicsSlider").getComponent<Slider>()->rect;
  touch({r.x + 2, r.y + r.h / 2});
  ASSERT_TRUE(w.tap("SettingsBack"));
  w.run(0.1);
  EXPECT_EQ(w.engine.app().qualityLevel(), 0);
  ASSERT_TRUE(w.tap("SettingsButton"));
  w.run(0.1);
  EXPECT_EQ(object("GraphicsSlider").getComponent<Slider>()->value(), 0.0f);
}

TEST_F(MenuWays, TheLevelGridScrollsByItsScrollbarAndTheWheel) {
  openMenu("MainMenu1", 14);
  ASSERT_TRUE(w.tap("PlayButton"));
  w.run(0.1);
  EXPECT_TRUE(w.reachableButtons().count("Level14")) << "the marked level opens in view";

  const Scrollbar& bar = *object("LevelScrollbar").getComponent<Scrollbar>();
  const float y = bar.rect.y + bar.rect.h / 2;
  w.drag({bar.rect.x + bar.rect.w - 2, y}, {bar.rect.x + 2, y}, 0.3);
  EXPECT_EQ(bar.value(), 0.0f);
  EXPECT_TRUE(w.reachableButtons().count("Level1"));
  EXPECT_FALSE(w.reachableButtons().count("Level14")) << "the grid is wider than the screen";
  EXPECT_FALSE(w.shown("ShowroomScreen"));

  w.drag({bar.rect.x + 2, y}, {bar.rect.x + bar.rect.w - 2, y}, 0.3);
  EXPECT_EQ(bar.value(), 1.0f);
  EXPECT_TRUE(w.reachableButtons().count("Level14"));
  ASSERT_TRUE(w.tap("Level14"));
  w.run(0.1);
  EXPECT_TRUE(w.shown("Level14Selected"));

  // The wheel over the grid scrolls it back to its start, and the handle follows.
  Pointer mouse;
  mouse.wheel(drawnElements(w.engine), {400, 150}, 30);
  w.run(0.1);
  EXPECT_TRUE(w.reachableButtons().count("Level1"));
  EXPECT_FALSE(w.reachableButtons().count("Level14"));
  EXPECT_EQ(bar.value(), 0.0f);
}

TEST_F(MenuWays, TheMarkedLevelReadsAsALocalizedLabel) {
  w.store->setInt("Language", 2);  // Spanish
  openMenu("MainMenu1", 3);
  ASSERT_TRUE(w.tap("PlayButton"));
  w.run(0.1);
  const std::string spanish = *Localization::instance().phrases().find("common.level", "Spanish");
  EXPECT_EQ(object("LevelNumberCaption").getComponent<Text>()->text, spanish);
  EXPECT_EQ(object("LevelNumber").getComponent<Text>()->text, "3");
  ASSERT_TRUE(w.tap("Level2"));
  w.run(0.1);
  EXPECT_EQ(object("LevelNumber").getComponent<Text>()->text, "2");
  for (const Text* t : w.engine.findObjectsOfType<Text>())
    EXPECT_EQ(t->text.find("Level NO"), std::string::npos) << t->gameObject().name();
}

// Where a world point lands on the 800 x 480 canvas through a camera (x right, y down).
Vec2 projected(const Object& camera, Vec3 p) {
  const Transform& t = camera.transform();
  const Vec3 d = p - t.position();
  const float z = glm::dot(d, t.forward());
  const float half = std::tan(glm::radians(camera.getComponent<Camera>()->fieldOfView) / 2) * z;
  const float x = glm::dot(d, t.right()) / (half * kCanvasWidth / kCanvasHeight);
  const float y = glm::dot(d, t.up()) / half;
  return {(x + 1) / 2 * kCanvasWidth, (1 - y) / 2 * kCanvasHeight};
}

TEST_F(MenuWays, ThePaintedBusStandsBesideTheButtonColumnInSight) {
  openMenu("MainMenu1");
  const Object& camera = object("MenuCamera");
  // The bus's outline on the canvas, from every corner of every part.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const Object* part : object("PaintBus").children()) {
    const Renderer* r = part->getComponent<Renderer>();
    if (!r || !r->mesh) continue;
    const auto [lo, hi] = mesh::bounds(*r->mesh);
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
      const Vec2 at = projected(camera, part->transform().transformPoint(corner));
      left = std::min(left, at.x), right = std::max(right, at.x);
      top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
  }
  // The column of play-screen buttons: most of the bus lies beside it, and the bus is on the canvas.
  UIRect column = object("PlayButton").getComponent<Button>()->rect;
  for (const char* name : {"SettingsButton", "PaintButton", "FreeCashButton"}) {
    const UIRect b = object(name).getComponent<Button>()->rect;
    const float x1 = std::max(column.x + column.w, b.x + b.w), y1 = std::max(column.y + column.h, b.y + b.h);
    column = {std::min(column.x, b.x), std::min(column.y, b.y), 0, 0};
    column.w = x1 - column.x, column.h = y1 - column.y;
  }
  const float width = right - left, height = bottom - top;
  ASSERT_GT(width, 100) << "the bus is large enough to see";
  const float hiddenX = std::max(0.0f, std::min(right, column.x + column.w) - std::max(left, column.x));
  const float hiddenY = std::max(0.0f, std::min(bottom, column.y + column.h) - std::max(top, column.y));
  EXPECT_LT(hiddenX * hiddenY, 0.25f * width * height) << "bus " << left << ".." << right;
  const float shownX = std::min(right, kCanvasWidth) - std::max(left, 0.0f);
  EXPECT_GT(shownX, 0.75f * width) << "bus " << left << ".." << right;
}

}  // namespace
