// How a text is laid out at a larger text size: a table of cases with a font whose every character is half as
// wide as the font size.
#include "frontend/TextFit.h"

#include <gtest/gtest.h>

#include "packages/localization/Utf8.h"

using namespace wh;
using namespace wh::frontend;

namespace {

// Counts decoded characters, not bytes, so a three-byte CJK character is as wide as a Latin
// letter: two of them at size 15 measure 15 and fit the 16 wide rectangle.
float halfWidth(float size, std::string_view s) { return 0.5f * size * static_cast<float>(utf8::decode(s).size()); }

struct Case {
  // Printed when a check fails; two pairs of cases share their wording, so it doesn't always
  // single out one row.
  const char* what;
  std::string text;
  UIRect rect;
  // The enlarged size aimed for is base times scale, so 10 at 1.5 asks for 15.
  float base, scale;
  float size;
  std::vector<std::string> lines;
};

TEST(TextFit, GrowsWrapsAndShrinksAsTheRectangleAllows) {
  // Two bytes but one character each: the Arabic case's eight characters measure 60 at size 15,
  // too wide for 50, while the five on its first line take 37.5.
  const std::string alef = "\xD8\xA7", beh = "\xD8\xA8", teh = "\xD8\xAA";  // three Arabic letters
  // clang-format off
  const std::vector<Case> cases = {
      {"the usual size draws the text as given where it fits", "abcdefghij", {0, 0, 60, 12}, 10, 1, 10, {"abcdefghij"}},
      {"the usual size shrinks a word too wide to break", "abcdefghij", {0, 0, 40, 20}, 10, 1, 8, {"abcdefghij"}},
      {"the usual size breaks a too wide line at its spaces", "abcd efgh", {0, 0, 40, 24}, 10, 1, 10, {"abcd", "efgh"}},
      {"broken lines too tall for the rectangle: smaller on one line", "abcd efgh", {0, 0, 40, 12}, 10, 1, 8.5f,
       {"abcd efgh"}},
      {"nothing fits even at the smallest size: as given", "abcdefghijklmnop", {0, 0, 20, 12}, 10, 1, 10,
       {"abcdefghijklmnop"}},
      {"room enough: the full enlarged size on one line", "ab cd", {0, 0, 100, 40}, 10, 1.5f, 15, {"ab cd"}},
      {"too wide for one line: wrapped at the space", "abcd efgh", {0, 0, 40, 40}, 10, 1.5f, 15, {"abcd", "efgh"}},
      {"lines kept", "ab\ncd", {0, 0, 100, 40}, 10, 1.5f, 15, {"ab", "cd"}},
      {"too tall to wrap: a step smaller on one line", "abcd efgh", {0, 0, 60, 16}, 10, 1.5f, 13, {"abcd efgh"}},
      {"never below the usual size where that fits", "abcdefgh", {0, 0, 40, 12}, 10, 1.5f, 10, {"abcdefgh"}},
      {"below it only when the usual size overflowed", "abcdefghij", {0, 0, 40, 12}, 10, 1.5f, 8, {"abcdefghij"}},
      {"a word breaks after its hyphen or slash", "abcd-efgh", {0, 0, 30, 40}, 10, 1, 10, {"abcd-", "efgh"}},
      {"a word breaks after its hyphen or slash", "ab/cdefgh", {0, 0, 30, 40}, 10, 1, 10, {"ab/", "cdefgh"}},
      {"but not inside a number", "12/345678", {0, 0, 30, 40}, 10, 1, 10, {"12/345678"}},
      {"CJK wraps between characters", "\xE6\x96\x87\xE5\xAD\x97\xE5\xA4\xA7\xE5\xB0\x8F", {0, 0, 30, 40}, 10, 1.5f, 15,
       {"\xE6\x96\x87\xE5\xAD\x97\xE5\xA4\xA7\xE5\xB0\x8F"}},
      {"CJK wraps between characters", "\xE6\x96\x87\xE5\xAD\x97\xE5\xA4\xA7\xE5\xB0\x8F", {0, 0, 16, 40}, 10, 1.5f, 15,
       {"\xE6\x96\x87\xE5\xAD\x97", "\xE5\xA4\xA7\xE5\xB0\x8F"}},
      // Shaped Arabic comes in visual order: the first word read is the right-most, so it opens the first line.
      {"Arabic lines filled from the right", alef + alef + " " + beh + beh + " " + teh + teh, {0, 0, 50, 40}, 10, 1.5f,
       15, {beh + beh + " " + teh + teh, alef + alef}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const FittedText f = fitText(c.text, c.rect, c.base, c.scale, halfWidth);
    // Tight enough to tell the expected size from the exact quotient: nine characters would fill a
    // width of 60 at 13.33, yet 13 is expected.
    EXPECT_NEAR(f.size, c.size, 0.21f) << c.what;
    // Compared exactly: a space at a break is dropped, while a hyphen or slash stays at the end of
    // its line.
    EXPECT_EQ(f.lines, c.lines) << c.what;
    // At scale 1 a result at the base size may be text handed back as given though it overflows,
    // such as sixteen characters measuring 80 in a width of 20, so only the other results must
    // fit.
    if (f.size != c.base || c.scale > 1) {
      // No slack here: ten characters in a width of 40 cap the size at 8, though the size check
      // alone would let slightly more pass.
      EXPECT_LE(f.width, c.rect.w) << c.what;
      EXPECT_LE(f.height(), c.rect.h + 0.5f) << c.what;
    }
  }
}

}  // namespace
