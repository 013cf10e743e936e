// The goal pointer's hint and unit fit their places on the driving HUD in every language.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>

#include "frontend/FontAtlas.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class GoalHudFit : public test::LevelFixture {};

// Works in two passes, because widths can be measured only once the atlas is built, and the atlas
// must first be told of every text it has to show.
TEST_F(GoalHudFit, EveryLanguagesHintAndUnitFitTheirLabels) {
  loadLevel(3);
  Localization& loc = Localization::instance();
  ASSERT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  frontend::FontAtlas fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  std::vector<std::pair<std::string, std::string>> shown;  // label, text
  for (const auto& [name, term] : {std::pair{"GoalHint", "hud.goal_hint"}, std::pair{"GoalUnit", "hud.distance_unit"}})
    for (const std::string& lang : loc.phrases().languages()) {
      auto text = loc.phrases().find(term, lang);
      ASSERT_TRUE(text) << term << " in " << lang;
      // The form that is drawn is measured, which may differ from the stored phrase.
      const std::string s = LocalizedText::shownText(*text, lang);
      fonts.require(s);
      shown.emplace_back(name, s);
    }
  ImFontAtlas atlas;
  fonts.build(atlas);
  for (const auto& [name, s] : shown) {
    const Text* t = nullptr;
    for (Object* o : engine.liveObjects())
      if (o->name() == name) t = o->getComponent<Text>();
    ASSERT_TRUE(t) << name;
    // FLT_MAX and 0 mean no width limit and no wrapping, so this is the full width of the text on
    // one line at the label's own font size.
    const float w =
        fonts.font()->CalcTextSizeA(static_cast<float>(t->fontSize), FLT_MAX, 0, s.data(), s.data() + s.size()).x;
    EXPECT_LE(w, t->rect.w) << name << ": " << s;
  }
  // The phrases live in a shared instance, so they are dropped again for the tests that follow.
  loc.reset();
}

}  // namespace
