#pragma once
// A small menu scene for the language tests: a store, the game's phrase table, English, and labels on demand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

struct LocalizationFixture : ::testing::Test {
  Engine engine;
  Localization& loc = Localization::instance();

  LocalizationFixture() {
    engine.setStore(std::make_unique<MemoryStore>());
    loc.reset();
    EXPECT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  }
  ~LocalizationFixture() override { loc.reset(); }

  Text& label(const std::string& term) {
    Object& o = engine.createObject("label " + term);
    Text& t = o.addComponent<Text>();
    o.addComponent<LocalizedText>().term = term;
    return t;
  }
  /// The text a label of `term` shows in `language`.
  std::string shown(const std::string& term, const std::string& language) const {
    const std::string* text = loc.phrases().find(term, language);
    return text ? LocalizedText::shownText(*text, language) : std::string("<missing>");
  }
};

}  // namespace wh::test
