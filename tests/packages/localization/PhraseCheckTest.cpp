/*
 * Checks the phrase checker at two levels: directly on parsed tables, and through the command-line
 * program by its output and exit status. The game's own table must pass with the game's fonts;
 * small tables written here hold one fault of each kind. A check takes a table, the languages it
 * must have and the fonts to draw with, and gives back a list of problems, which the tests compare
 * as lines of text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "game/localization/LanguageNames.h"
#include "packages/localization/FontCoverage.h"
#include "packages/localization/PhraseCheck.h"
#include "packages/localization/PhraseTable.h"
#include "tests/support/Run.h"

using namespace wh;

namespace {

const std::string kTablePath = WILDHAUL_ASSETS_DIR "/localization/phrases.json";

std::vector<std::string> gameLanguages() { return {kLanguageNames.begin(), kLanguageNames.end()}; }

// A font that fails to load is recorded as a failure and the rest are still added. ASSERT cannot
// be used here, as it returns without a value.
FontCoverage fontsFrom(const std::vector<std::filesystem::path>& files) {
  FontCoverage fonts;
  for (const auto& f : files) {
    std::string error;
    EXPECT_TRUE(fonts.addFont(f, error)) << error << " (scripts/setup.sh installs the game's fonts)";
  }
  return fonts;
}

std::vector<std::string> described(const std::vector<PhraseProblem>& problems) {
  std::vector<std::string> out;
  for (const auto& p : problems) out.push_back(p.describe());
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs the built program and gives its exit status and output. The arguments are one string, so a
// text with spaces needs its own quotes.
test::RunResult runPhrases(const std::string& args) {
  return test::runCommand(std::string(WILDHAUL_TOOLS_DIR) + "/wildhaul-phrases " + args);
}

}  // namespace

TEST(PhraseCheckTest, GameTableIsCompleteAndDrawable) {
  std::string error;
  auto table = PhraseTable::load(kTablePath, error);
  ASSERT_TRUE(table) << error;
  const FontCoverage fonts = fontsFrom(FontCoverage::gameFonts());
  const auto problems = checkPhrases(*table, gameLanguages(), &fonts);
  // Each problem becomes a failure of its own, so one run lists everything wrong in the table.
  for (const auto& p : problems) ADD_FAILURE() << p.describe();
  EXPECT_EQ(table->languages(), gameLanguages());
  // Guards against passing on a table that is nearly empty.
  EXPECT_GT(table->keys().size(), 50u);
}

TEST(PhraseCheckTest, FindsEveryKindOfFault) {
  std::string error;
  auto table = PhraseTable::parse(R"({"languages": ["English", "Arabic", "Korean"], "phrases": {
      "ok":       {"English": "Play", "Arabic": "العب", "Korean": "플레이"},
      "gap":      {"English": "Back", "Arabic": "رجوع"},
      "blank":    {"English": "Next", "Arabic": "التالي", "Korean": "  "},
      "typo":     {"English": "Exit", "Arabic": "خروج", "Korean": "종료", "Arabik": "خروج"},
      "truck":    {"English": "Truck 🚚", "Arabic": "شاحنة", "Korean": "트럭"},
      "ok":       {"English": "Play", "Arabic": "العب", "Korean": "플레이"}}})",
                                  error);
  ASSERT_TRUE(table) << error;
  const FontCoverage fonts = fontsFrom(FontCoverage::gameFonts());
  // The truck case works only while no game font has this character, so that is checked first.
  ASSERT_FALSE(fonts.covers(U'\U0001F69A')) << "pick another character the game's fonts lack";
  // German is required here but not declared in the table.
  const auto lines = described(checkPhrases(*table, {"English", "Arabic", "Korean", "German"}, &fonts));
  EXPECT_TRUE(has(lines, "table [German]: language missing from \"languages\"")) << testing::PrintToString(lines);
  EXPECT_TRUE(has(lines, "ok: written more than once"));
  EXPECT_TRUE(has(lines, "gap [Korean]: missing"));
  EXPECT_TRUE(has(lines, "blank [Korean]: empty text"));
  EXPECT_TRUE(has(lines, "typo [Arabik]: language not in \"languages\""));
  EXPECT_TRUE(has(lines, "truck [English]: U+1F69A '🚚' is in none of the fonts"));
  // One line per fault and no more: the undeclared German gives a single line for the table, not
  // one for every phrase, and the phrases without faults add none.
  EXPECT_EQ(lines.size(), 6u) << testing::PrintToString(lines);
}

TEST(PhraseCheckTest, ArabicIsCheckedInTheShapedFormLabelsDraw) {
  std::string error;
  auto table = PhraseTable::parse(R"({"languages": ["Arabic"], "phrases": {"a": {"Arabic": "لا"}}})", error);
  ASSERT_TRUE(table) << error;
  // Coverage of the typed letters alone is not enough: a label draws the lam-alef ligature.
  FontCoverage basicOnly;
  basicOnly.add(U'\u0644');
  basicOnly.add(U'\u0627');
  // No language is required, so the one thing left to find is the character the fonts lack.
  const auto lines = described(checkPhrases(*table, {}, &basicOnly));
  EXPECT_TRUE(has(lines, "a [Arabic]: U+FEFB 'ﻻ' is in none of the fonts")) << testing::PrintToString(lines);
  // Adding the ligature alone clears the table, which shows that the shaped form is what gets
  // looked up.
  basicOnly.add(U'\uFEFB');
  EXPECT_TRUE(checkPhrases(*table, {}, &basicOnly).empty());
}

TEST(PhraseCheckTest, ProgramChecksAndShowsWithItsExitStatus) {
  auto ok = runPhrases("check");
  EXPECT_EQ(ok.status, 0) << ok.output;
  EXPECT_NE(ok.output.find("languages: ok"), std::string::npos) << ok.output;

  test::TempDir dir;
  const auto bad = dir.path / "phrases.json";
  test::writeFile(bad, R"({"languages": ["English"], "phrases": {"menu.play": {"English": ""}}})");
  auto faulty = runPhrases("check --table " + bad.string());
  // Status 1 means the table was read and found faulty; 2, further down, is for wrong arguments or
  // files that cannot be opened.
  EXPECT_EQ(faulty.status, 1) << faulty.output;
  EXPECT_NE(faulty.output.find("menu.play [English]: empty text"), std::string::npos) << faulty.output;
  // Without being told, the program requires the game's languages, so a table with English alone
  // lacks Chinese.
  EXPECT_NE(faulty.output.find("table [Chinese]: language missing"), std::string::npos) << faulty.output;
  test::writeFile(bad, "{broken");
  EXPECT_EQ(runPhrases("check --table " + bad.string()).status, 1);

  auto shown = runPhrases("show --lang Arabic 'بيت 42'");
  EXPECT_EQ(shown.status, 0) << shown.output;
  // Shaped text is in visual order, left to right: the number typed last comes first with its
  // digits still reading 42, then the space, then the word from its last letter to its first.
  EXPECT_NE(shown.output.find("code points: U+0664 U+0662 U+0020 U+FE96 U+FEF4 U+FE91"), std::string::npos)
      << shown.output;
  // The same layout with the digits left as 4 and 2.
  auto western = runPhrases("show --lang Arabic --western-digits 'بيت 42'");
  EXPECT_NE(western.output.find("code points: U+0034 U+0032 U+0020"), std::string::npos) << western.output;
  auto english = runPhrases("show --lang English 'بيت 42'");
  EXPECT_NE(english.output.find("text: بيت 42\n"), std::string::npos) << "other languages are shown unchanged";
  auto phrase = runPhrases("show --lang German --key menu.play");
  EXPECT_NE(phrase.output.find("text: Spielen\n"), std::string::npos) << phrase.output;

  // Wrong use, one case each: no command, an unknown language, no language, and neither a text nor
  // a key to show. A missing table or font file gives the same status.
  EXPECT_EQ(runPhrases("").status, 2);
  EXPECT_EQ(runPhrases("show --lang Klingon x").status, 2);
  EXPECT_EQ(runPhrases("show x").status, 2);
  EXPECT_EQ(runPhrases("show --lang Arabic").status, 2);
  EXPECT_EQ(runPhrases("check --table /nonexistent.json").status, 2);
  EXPECT_EQ(runPhrases("check --font /nonexistent.ttf").status, 2);
  EXPECT_EQ(runPhrases("--help").status, 0);
}
