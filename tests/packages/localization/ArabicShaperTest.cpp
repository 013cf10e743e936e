#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

#include "packages/localization/ArabicShaper.h"
#include "packages/localization/FontCoverage.h"
#include "packages/localization/PhraseCheck.h"
#include "packages/localization/Utf8.h"

using namespace wh;

namespace {

std::u32string shaped(const std::string& text, bool tashkeel = false, bool hindi = true) {
  return utf8::decode(ArabicShaper::shape(text, tashkeel, hindi));
}

std::string hexOf(const std::u32string& s) {
  std::string u;
  for (char32_t c : s) utf8::append(u, c);
  return codePointsHex(u);
}

// Visual forms of three words used below.
const std::u32string kBaytVisual = U"\uFE96\uFEF4\uFE91";  // بيت: final teh, medial yeh, initial beh
const std::u32string kDarVisual = U"\uFEAD\uFE8D\uFEA9";   // دار: isolated reh, alef, dal (none joins left)

// محمد typed with damma on the first meem, fatha on hah, shadda and fatha on the second meem.
const std::string kMuhammad = "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F";

}  // namespace

TEST(ArabicShaperTest, LettersTakeContextualFormsAndLamAlefJoins) {
  struct Case {
    const char* text;
    std::u32string visual;
  } cases[] = {
      {"بيت", kBaytVisual},
      {"دار", kDarVisual},
      {"و", U"\uFEED"},                 // isolated waw
      {"سلام", U"\uFEE1\uFEFC\uFEB3"},  // lam-alef final after a joining seen; meem isolated after alef
      {"لا", U"\uFEFB"},                // lam-alef isolated
      {"لأن", U"\uFEE5\uFEF7"},         // lam-alef with hamza above, then an isolated noon
  };
  for (const auto& c : cases) EXPECT_EQ(hexOf(shaped(c.text)), hexOf(c.visual)) << c.text;
}

TEST(ArabicShaperTest, TashkeelDroppedEntirelyOrKeptBeforeItsLetter) {
  // Dropped: shadda too, and the letters join as without marks.
  EXPECT_EQ(hexOf(shaped(kMuhammad, false)), hexOf(U"\uFEAA\uFEE4\uFEA4\uFEE3"));
  // Every kind of mark goes: tanwin, harakat, shadda, sukun, superscript alef, Quranic marks, shaped marks.
  const std::string allMarks =
      "\u0628\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0670\u0653\u0654\u0655\u0610\u06E1\uFE7C\uFE76";
  const std::u32string bare = shaped(allMarks, false);
  EXPECT_EQ(hexOf(bare), hexOf(U"\uFE8F"));  // an isolated beh alone
  for (char32_t c : bare) EXPECT_FALSE(ArabicShaper::isTashkeel(c));

  // Kept: combining marks stay combining (not ICU's spacing forms) and sit just before their letter, in typed
  // order when a letter has several.
  EXPECT_EQ(hexOf(shaped(kMuhammad, true)), hexOf(U"\uFEAA\u0651\u064E\uFEE4\u064E\uFEA4\u064F\uFEE3"));
  // Marks on the lam and on the alef of a lam-alef both go with the ligature.
  EXPECT_EQ(hexOf(shaped("\u0644\u064E\u0627\u064B", true)), hexOf(U"\u064E\u064B\uFEFB"));
}

TEST(ArabicShaperTest, DigitsBecomeEasternOnlyInArabicContext) {
  struct Case {
    const char* text;
    bool hindi;
    std::u32string visual;
  } cases[] = {
      // After an Arabic word: Eastern, and the number still reads left to right (٤٢, not ٢٤).
      {"بيت 42 دار", true, kDarVisual + U" \u0664\u0662 " + kBaytVisual},
      {"بيت 42 دار", false, kDarVisual + U" 42 " + kBaytVisual},
      // After a Latin word inside Arabic text: Western, and Latin plus number keep their order.
      {"بيت Level 3 دار", true, kDarVisual + U" Level 3 " + kBaytVisual},
      // Nothing strong before: the first strong letter after decides.
      {"3 دار", true, kDarVisual + U" \u0663"},
      {"3 Level", true, U"3 Level"},
      // No letter at all: Eastern.
      {"15", true, U"\u0661\u0665"},
      // Plain Latin text is left alone.
      {"Level 3: Go 10", true, U"Level 3: Go 10"},
  };
  for (const auto& c : cases) EXPECT_EQ(hexOf(shaped(c.text, false, c.hindi)), hexOf(c.visual)) << c.text;
}

TEST(ArabicShaperTest, MixedTextComesOutInVisualOrder) {
  struct Case {
    const char* text;
    std::u32string visual;
  } cases[] = {
      // Right-to-left paragraph: the first Arabic word ends up on the right, Latin in between reads normally.
      {"بيت Wild Haul دار", kDarVisual + U" Wild Haul " + kBaytVisual},
      // Brackets around Arabic are mirrored so they still open on the right.
      {"(بيت)", U"(" + kBaytVisual + U")"},
      // A paragraph that starts in Latin stays left to right; the Arabic part (with its Eastern number) inside
      // is still laid out right to left.
      {"Wild Haul بيت 2", U"Wild Haul \u0662 " + kBaytVisual},
      // Each line on its own; lines keep their order.
      {"بيت\nدار", kBaytVisual + U"\n" + kDarVisual},
  };
  for (const auto& c : cases) EXPECT_EQ(hexOf(shaped(c.text)), hexOf(c.visual)) << c.text;
}

// Lays the visual string out as a renderer without shaping does (each glyph at the pen with the font's own
// offsets, pen moved by the advance) with the font the game draws Arabic with, and checks that each kept mark's
// ink lies over the letter it was typed on more than over any other glyph.
TEST(ArabicShaperTest, KeptMarksLandOnTheirLettersWhenDrawnLeftToRight) {
  const auto font = FontCoverage::gameFonts().front();
  FT_Library lib = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(lib, font.c_str(), 0, &face), 0) << font << " missing (scripts/setup.sh installs it)";
  FT_Set_Pixel_Sizes(face, 0, 64);

  struct Ink {
    char32_t c;
    long left, right;
  };
  std::vector<Ink> inks;
  long pen = 0;
  for (char32_t c : shaped(kMuhammad, true)) {
    ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_NO_HINTING), 0);
    const auto& m = face->glyph->metrics;
    inks.push_back({c, pen + m.horiBearingX, pen + m.horiBearingX + m.width});
    pen += face->glyph->advance.x;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  // Marks in visual order and the letter (presentation form) each belongs to.
  const std::vector<std::pair<char32_t, char32_t>> want = {
      {0x0651, 0xFEE4}, {0x064E, 0xFEE4}, {0x064E, 0xFEA4}, {0x064F, 0xFEE3}};
  std::vector<std::pair<char32_t, char32_t>> got;
  for (const Ink& mark : inks) {
    if (!ArabicShaper::isTashkeel(mark.c)) continue;
    char32_t best = 0;
    long bestOverlap = 0;
    for (const Ink& g : inks) {
      if (ArabicShaper::isTashkeel(g.c)) continue;
      const long overlap = std::min(mark.right, g.right) - std::max(mark.left, g.left);
      if (overlap > bestOverlap) bestOverlap = overlap, best = g.c;
    }
    got.emplace_back(mark.c, best);
  }
  EXPECT_EQ(got, want);
}
