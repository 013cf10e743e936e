// A label's text broken into lines that fit its rectangle: at spaces, inside words without spaces, and from the
// right-hand end for Arabic in visual order.
#include "frontend/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wh::frontend;

namespace {

// Ten units a character, counting UTF-8 characters.
float width(std::string_view s) {
  float w = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) w += 10;
  return w;
}

std::vector<std::string> wrap(const std::string& text, float maxWidth) {
  std::vector<std::string> out;
  for (std::string_view l : wrapLine(text, maxWidth, width)) out.emplace_back(l);
  return out;
}

TEST(TextWrap, LinesBreakAtSpacesInsideWordsWhenNeededAndFromTheRightForArabic) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text;
    float maxWidth;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"Park in the bay", 200, {"Park in the bay"}},  // fits: as it is
      {"Park in the bay", 100, {"Park in", "the bay"}},
      {"Haul the cage", 40, {"Haul", "the", "cage"}},
      {"Checkpoints", 50, {"Check", "point", "s"}},  // a word wider than the line is cut
      {"驶过每个检查点", 30, {"驶过每", "个检查", "点"}},  // no spaces: between characters, never inside one
      {"x", 5, {"x"}},                                 // one character too wide keeps its own line
      {"", 50, {""}},
      // Visual order (as the shaper leaves Arabic): the text's start is its right-hand end, so that is the first line.
      {"\xD8\xA8 \xD8\xAA \xD8\xAB", 30, {"\xD8\xAA \xD8\xAB", "\xD8\xA8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrap(c.text, c.maxWidth), c.lines);
    for (const std::string& l : wrap(c.text, c.maxWidth))
      if (l.size() > 1 && (static_cast<unsigned char>(l[0]) & 0xC0) == 0x80) ADD_FAILURE() << "cut inside a character";
  }
  EXPECT_TRUE(isRightToLeft("\xEF\xBA\x8D"));  // a presentation form, as the shaper writes it
  EXPECT_FALSE(isRightToLeft("Zurück 返回"));
}

}  // namespace
