// Every label of every screen, dialog and tip, in every language, at the usual text size, measured with the
// game's own font atlas: it fits its box with the side margins, shrunk no further than stays readable.
// Each scene is built and every text on it measured, shown or hidden, so a new label is measured as soon as it
// is built; a text that code fills in from phrases is listed in kFilledTexts.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/FontAtlas.h"
#include "frontend/TextFit.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

/// A text shrunk below this share of its own size to fit is too small to read: it wants a shorter phrase,
/// more room or a break.
constexpr float kReadable = 0.75f;

struct Scene {
  const char* name;
  int index;              // build index
  const char* menu = "";  // the start-up scene's choice of menu
};

const Scene kScenes[] = {
    {"menu", 0, "MainMenu"},
    {"menu2", 0, "MainMenu1"},
    {"level 1", 1},
    {"animal level", 6},
    {"horse level", 8},
    {"bus level", 12},
    {"tutorial", SceneIndex::Tutorial},
};

/// Texts that code fills in from phrases (no label of their own): the object's name and the phrases it shows.
struct Filled {
  const char* object;
  std::vector<std::string> terms;
};

std::vector<Filled> filledTexts(const PhraseTable& table) {
  std::vector<Filled> out = {{"NotificationText", {}}};
  for (const std::string& key : table.keys())
    if (key.rfind("tutorial.hint_", 0) == 0 || key == "hud.engine") out[0].terms.push_back(key);
  return out;
}

struct Measured {
  std::string where;
  float size = 0, base = 0;
  bool fits = false;
};

TEST(LabelFit, EveryLabelFitsItsBoxInEveryLanguage) {
  Localization::instance().reset();
  ASSERT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  const PhraseTable& table = Localization::instance().phrases();
  frontend::FontAtlas fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  for (const std::string& lang : table.languages())
    for (const std::string& key : table.keys())
      if (auto t = table.find(key, lang)) fonts.require(LocalizedText::shownText(*t, lang));
  ImFontAtlas atlas;
  fonts.build(atlas);
  ImFont* font = fonts.font();
  const frontend::MeasureText measure = [font](float size, std::string_view s) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
  };
  const std::vector<Filled> filled = filledTexts(table);

  int measured = 0, shrunk = 0;
  std::vector<std::string> seen;  // one report per text and language across scenes
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    GameWalk w;
    w.store->setInt("LoadLevel", scene.index > 0 ? scene.index : 1);
    if (*scene.menu) startUpMenu = scene.menu;
    w.engine.loadSceneNow(scene.index);
    w.run(scene.index == 0 ? 3.0 : 0.1);  // the start-up scene hands over to the menu
    for (const Text* t : w.engine.findObjectsOfType<Text>(true)) {
      std::vector<std::string> terms;
      if (const auto* l = t->gameObject().getComponent<LocalizedText>(); l && !l->term.empty())
        terms.push_back(l->term);
      for (const Filled& f : filled)
        if (t->gameObject().name() == f.object) terms.insert(terms.end(), f.terms.begin(), f.terms.end());
      const UIRect box = frontend::textBox(t->rect);
      const float base = static_cast<float>(std::max(t->fontSize, 1));
      for (const std::string& term : terms)
        for (const std::string& lang : table.languages()) {
          const std::string* phrase = table.find(term, lang);
          if (!phrase) continue;
          const std::string shown = LocalizedText::shownText(*phrase, lang);
          const frontend::FittedText fit = frontend::fitText(shown, box, base, 1, measure);
          ++measured;
          const bool fits = fit.width <= box.w + 0.5f && fit.height() <= t->rect.h + 0.5f;
          const bool readable = fit.size >= base * kReadable;
          if (fit.size < base) ++shrunk;
          std::string id = t->gameObject().name() + " " + term + " " + lang;
          if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
          seen.push_back(id);
          EXPECT_TRUE(fits) << t->gameObject().name() << " (" << term << ", " << lang << ") runs out of its " << box.w
                            << "x" << t->rect.h << " box: \"" << *phrase << "\" is " << fit.width << " wide";
          EXPECT_TRUE(!fits || readable) << t->gameObject().name() << " (" << term << ", " << lang << ") fits only at "
                                         << fit.size << " of " << base << ": \"" << *phrase << "\"";
        }
    }
  }
  EXPECT_GT(measured, 5000);
  std::printf("[ label fit ] %d labels measured, %d drawn smaller to fit\n", measured, shrunk);
  Localization::instance().reset();
}

}  // namespace
