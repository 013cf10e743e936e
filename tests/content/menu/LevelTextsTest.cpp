// Every level from 1 to 21 has its objective line (first menu, "levels.objective_N") and its mission description
// (second menu, "menu2.mission_N") in each of the ten languages, each level its own.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <nlohmann/json.hpp>

namespace {

constexpr int kLevels = 21;

TEST(LevelTexts, EveryLevelHasBothTextsInEveryLanguage) {
  std::ifstream in(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  ASSERT_TRUE(in);
  const auto doc = nlohmann::json::parse(in);
  const auto& languages = doc.at("languages");
  ASSERT_EQ(languages.size(), 10u);
  const auto& phrases = doc.at("phrases");
  for (const char* prefix : {"levels.objective_", "menu2.mission_"}) {
    for (const auto& lang : languages) {
      std::set<std::string> seen;
      for (int n = 1; n <= kLevels; ++n) {
        const std::string key = prefix + std::to_string(n);
        SCOPED_TRACE(key + " in " + lang.get<std::string>());
        ASSERT_TRUE(phrases.contains(key));
        const auto& texts = phrases.at(key);
        ASSERT_TRUE(texts.contains(lang.get<std::string>()));
        const std::string text = texts.at(lang.get<std::string>()).get<std::string>();
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(seen.insert(text).second) << "the same text as another level: " << text;
      }
    }
  }
}

}  // namespace
