// At the largest text size, on every screen and dialog and in every language, each text fits its control's
// rectangle (wrapped where it must be) and no text runs into a control it was clear of at the usual size.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <functional>

#include "frontend/FontAtlas.h"
#include "frontend/TextFit.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

using State = GameControllerScript::GameState;
using Reach = std::function<void(GameWalk&)>;

// Builds a step that runs later, against a fresh GameWalk. The arguments are captured by value
// because the step outlives this call. startUpMenu must be set before scene 0 loads, as it selects
// which menu is opened.
Reach menu(const std::string& which, std::vector<std::string> taps = {}) {
  return [which, taps](GameWalk& w) {
    startUpMenu = which;
    w.engine.loadSceneNow(0);
    // Taps begin only when the play button is shown and the loading panel has gone. A failed
    // ASSERT returns from this lambda alone, so the calling test has to look for fatal failures
    // itself.
    ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
    for (const auto& t : taps) {
      ASSERT_TRUE(w.tap(t));
      // A short run after each tap gives the next control time to appear before it is tapped by
      // name.
      w.run(0.1);
    }
  };
}

// Loads level n and stops at the control selection, so a list of taps starts with the choice of
// controls. `then` runs after the last tap, and not at all if a tap or the wait failed.
Reach level(int n, std::vector<std::string> taps = {}, std::function<void(GameWalk&)> then = {}) {
  return [n, taps, then](GameWalk& w) {
    w.store->setInt("LoadLevel", n);
    w.engine.loadSceneNow(n);
    ASSERT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
    for (const auto& t : taps) {
      ASSERT_TRUE(w.tap(t));
      w.run(0.1);
    }
    if (then) then(w);
  };
}

struct Screen {
  std::string name;
  Reach reach;
  // False leaves the stored "Tutorial" value unset, so that the tutorial screens come up.
  bool tutorialSeen = true;
};

const std::vector<Screen>& screens() {
  // Built once, but building it only stores the steps. No scene is loaded until a screen's reach
  // is called.
  static const std::vector<Screen> s = {
      {"menu", menu("MainMenu")},
      {"menu settings", menu("MainMenu", {"SettingsButton"})},
      {"menu accessibility", menu("MainMenu", {"SettingsButton", "AccessButton"})},
      {"menu level list", menu("MainMenu", {"PlayButton"})},
      {"menu showroom message", menu("MainMenu", {"PlayButton", "Level1", "ShowroomNext", "ShowroomBuy"})},
      {"menu offline notice",
       [](GameWalk& w) {
         w.engine.app().internetReachability = NetworkReachability::NotReachable;
         menu("MainMenu", {"FreeCash"})(w);
       }},
      {"menu no-video notice",
       [](GameWalk& w) {
         ads::SimulatedAds::instance().setAvailable(false);
         menu("MainMenu", {"FreeCash"})(w);
       }},
      {"menu2", menu("MainMenu1")},
      {"menu2 settings", menu("MainMenu1", {"SettingsButton"})},
      {"menu2 accessibility", menu("MainMenu1", {"SettingsButton", "AccessButton"})},
      {"menu2 level list", menu("MainMenu1", {"PlayButton"})},
      {"menu2 showroom message", menu("MainMenu1", {"PlayButton", "LevelsPlay", "ShowroomPlay"})},
      {"objective",
       [](GameWalk& w) {
         // level() is not used here because it waits until the control selection. Half a second
         // after loading, the objective is still on screen.
         w.store->setInt("LoadLevel", 1);
         w.engine.loadSceneNow(1);
         w.run(0.5);
       }},
      {"control dialog", level(1)},
      {"driving, with a caption", level(1, {"ControlButtons", "Engine ON/OFF", "HornButton"})},
      {"controls tutorial", level(1, {"ControlButtons", "Engine ON/OFF"}), false},
      {"tilt tutorial",
       [](GameWalk& w) {
         w.engine.input().setAccelerometerPresent(true);  // tilt is offered only with a tilt sensor
         level(1, {"ControlTilt", "Engine ON/OFF"})(w);
       },
       false},
      {"steering tutorial", level(1, {"ControlSteering", "Engine ON/OFF"}), false},
      {"pause", level(1, {"ControlButtons", "Engine ON/OFF", "PauseButton"})},
      {"level clear", level(1, {"ControlButtons", "Engine ON/OFF"},
                            [](GameWalk& w) {
                              // Called directly, so the end screen is reached without driving the
                              // level; the short run then lets it appear.
                              w.level()->LevelClear();
                              w.run(0.1);
                            })},
      {"game over", level(1, {"ControlButtons", "Engine ON/OFF"},
                          [](GameWalk& w) {
                            w.level()->gameOver();
                            w.run(0.1);
                          })},
      {"animal level", level(6, {"ControlButtons", "Engine ON/OFF"})},
      {"bus level", level(12, {"ControlButtons", "Engine ON/OFF"})},
      {"tutorial walk-through",
       level(SceneIndex::Tutorial, {"ControlButtons"},
             [](GameWalk& w) { ASSERT_TRUE(w.runUntil([&] { return w.shown("TutorialNext"); }, 10)); }),
       false},
  };
  return s;
}

// The text pointer is borrowed from the running scene, so these records are collected anew for
// each language and used before the engine steps again.
struct Shown {
  const Text* text;
  frontend::FittedText fit;
  UIRect box;  // where the fitted text is drawn
};

bool overlap(const UIRect& a, const UIRect& b) {
  // Rectangles that touch or cross by up to half a unit do not count. With a from 0 to 10, b
  // starting at 9.6 gives 10.1 < 10, no overlap; b starting at 9 gives 9.5 < 10, an overlap.
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

// Walks up from `of` itself, so an object counts as its own ancestor. The callers rely on this to
// leave out elements that share one game object.
bool isAncestor(const Object* a, const Object* of) {
  for (const Object* o = of; o; o = o->parent())
    if (o == a) return true;
  return false;
}

// A text hidden under an opaque panel drawn later (an open screen over the one below it) is not seen.
bool covered(const std::vector<UIElement*>& drawn, size_t i) {
  // Only the centre of the element is tested: a panel over its edge does not hide it, and one over
  // its middle does. Later entries of the list are drawn on top, so the search starts at i + 1.
  const Vec2 c = centre(drawn[i]->rect);
  for (size_t j = i + 1; j < drawn.size(); ++j)
    if (auto* img = dynamic_cast<const Image*>(drawn[j]))
      if (img->color.a >= 0.95f && img->fillAmount() >= 1 && contains(img->rect, c) &&
          !isAncestor(&img->gameObject(), &drawn[i]->gameObject()))
        return true;
  return false;
}

// Each screen is reached once in a new GameWalk, then shown in one language after another. For
// each language the visible texts are fitted and checked against their own rectangles first, then
// against the other controls.
TEST(TextSizeFit, EveryTextFitsAtTheLargestSizeInEveryLanguage) {
  frontend::FontAtlas fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  // Every character any label can show, so the atlas is built once.
  {
    // The localization is one shared instance, so it is reset before loading, and again at the end
    // for the tests that follow.
    Localization::instance().reset();
    ASSERT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    const PhraseTable& table = Localization::instance().phrases();
    for (const std::string& lang : table.languages())
      for (const std::string& key : table.keys())
        if (auto t = table.find(key, lang)) fonts.require(LocalizedText::shownText(*t, lang));
    // Numbers and signs that labels put together at run time need not occur in a phrase, so they
    // are requested separately, before the atlas is built.
    fonts.require("0123456789:%.,-+$ ");
  }
  ImFontAtlas atlas;
  fonts.build(atlas);
  ImFont* font = fonts.font();
  // Gives the width of a single unwrapped line: FLT_MAX sets no width limit and 0 turns ImGui's
  // wrapping off, leaving line breaks to fitText. The font belongs to the atlas, which must
  // outlive this function.
  const frontend::MeasureText measure = [font](float size, std::string_view s) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
  };
  // The sizes are percentages, so 150 would become 1.5. Taking the last entry relies on the list
  // ending with the largest size.
  const float largest = static_cast<float>(access::kTextSizes.back()) / 100.0f;

  int texts = 0, grown = 0;
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    GameWalk w;
    // Stored before the scene is loaded, so the screen is built with the large text and captions
    // already set.
    w.store->setInt(prefs::AccessTextSize.name, access::kTextSizes.back());
    w.store->setInt(prefs::AccessCaptions.name, 1);
    w.store->setInt("firstTimeUser", 1);
    if (screen.tutorialSeen) w.store->setInt("Tutorial", 1);
    screen.reach(w);
    // Stops here when a step failed to reach its screen; otherwise the checks below would measure
    // some other screen.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FLOAT_EQ(access::textScale(*w.store), largest);
    for (const std::string& lang : Localization::instance().phrases().languages()) {
      SCOPED_TRACE(lang);
      Localization::instance().setCurrentLanguage(lang);
      Localization::instance().updateTranslations();
      // One step lets the scene take up the new language before its elements are listed.
      w.engine.step(0.02);
      const auto drawn = drawnElements(w.engine);
      std::vector<Shown> shown;
      for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* t = dynamic_cast<const Text*>(drawn[i]);
        if (!t || t->text.empty() || covered(drawn, i)) continue;
        // At least 1, so a text with no font size still gives a usable base for fitting and
        // comparing.
        const float base = static_cast<float>(std::max(t->fontSize, 1));
        Shown s{t, frontend::fitText(t->text, t->rect, base, largest, measure), {}};
        const float h = s.fit.height();
        // The fitted text is centred in its rectangle: a width of 120 in a rectangle at x 100, 200
        // wide, starts at 100 + 80 / 2 = 140.
        s.box = {t->rect.x + (t->rect.w - s.fit.width) / 2, t->rect.y + (t->rect.h - h) / 2, s.fit.width, h};
        ++texts;
        if (s.fit.size > base) ++grown;
        const std::string& name = t->gameObject().name();
        EXPECT_LE(s.fit.width, t->rect.w + 0.5f) << name << " is too wide: " << t->text;
        EXPECT_LE(h, t->rect.h + 0.5f) << name << " is too tall: " << t->text;
        // Smaller than at the usual size only where the usual size overflowed already.
        if (s.fit.size < base) {
          // Fitted again at scale 1. If a text of base 20 comes out at 18, that passes only when
          // the usual scale also gives less than 20.
          const auto usual = frontend::fitText(t->text, t->rect, base, 1, measure);
          EXPECT_LT(usual.size, base) << name << " shrank: " << t->text;
        }
        shown.push_back(std::move(s));
      }
      // A text may only meet what its rectangle met before: another text's drawn box or another control.
      for (const Shown& a : shown)
        for (const UIElement* other : drawn) {
          // Leaves out the text itself, its parents and children, such as a button and its label,
          // and images, which often lie behind texts as backgrounds.
          if (other == a.text || isAncestor(&other->gameObject(), &a.text->gameObject()) ||
              isAncestor(&a.text->gameObject(), &other->gameObject()) || dynamic_cast<const Image*>(other))
            continue;
          // Pairs whose rectangles already overlap in the layout are skipped, so only new
          // collisions fail. The other element counts with its whole rectangle, even when it is a
          // text that fills just part of it.
          if (!overlap(a.text->rect, other->rect)) {
            EXPECT_FALSE(overlap(a.box, other->rect))
                << a.text->gameObject().name() << " runs into " << other->gameObject().name();
          }
        }
    }
  }
  // Guards against a pass with nothing measured, for instance if the screens came up empty or
  // their texts were all taken as covered.
  EXPECT_GT(texts, 1000);
  // The setting must make texts larger, not only keep them in place.
  EXPECT_GT(grown, texts / 2) << grown << " of " << texts << " texts are drawn larger";
  std::printf("[ text size ] %d of %d texts drawn larger at %d %%\n", grown, texts, access::kTextSizes.back());
  Localization::instance().reset();
}

}  // namespace
