#include "packages/localization/ArabicShaper.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <vector>

#include "packages/localization/Utf8.h"

namespace wh {

namespace {

// A base character with the combining marks typed after it. Marks stay out of shaping and bidi and are put
// back next to their base in visual order.
struct Cluster {
  char32_t base;
  std::u32string marks;
};

bool isArabicBlock(char32_t c) {
  switch (ublock_getCode(static_cast<UChar32>(c))) {
    case UBLOCK_ARABIC:
    case UBLOCK_ARABIC_SUPPLEMENT:
    case UBLOCK_ARABIC_EXTENDED_A:
    case UBLOCK_ARABIC_EXTENDED_B: return true;
    default: return false;
  }
}

bool isCombiningMark(char32_t c) {
  const int8_t t = u_charType(static_cast<UChar32>(c));
  return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK;
}

bool isAlefAfterLam(char32_t c) { return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627; }

void appendUtf16(std::u16string& out, char32_t c) {
  if (c <= 0xFFFF) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    out.push_back(static_cast<char16_t>(U16_LEAD(c)));
    out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
  }
}

std::vector<Cluster> splitClusters(std::u32string_view line, bool keepTashkeel) {
  std::vector<Cluster> out;
  out.reserve(line.size());
  for (char32_t c : line) {
    if (!keepTashkeel && ArabicShaper::isTashkeel(c)) continue;
    if (!isCombiningMark(c)) {  // kept presentation-form marks are spacing glyphs: bases of their own
      out.push_back({c, {}});
      continue;
    }
    // A mark: it belongs to the letter before it; a mark with nothing before it stands alone.
    if (out.empty())
      out.push_back({c, {}});
    else
      out.back().marks.push_back(c);
  }
  return out;
}

// 0 weak or neutral, 'A' Arabic letter, 'O' another strong letter (Latin, Hebrew, ...).
char strongClass(char32_t c) {
  switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_RIGHT_TO_LEFT_ARABIC: return 'A';
    case U_LEFT_TO_RIGHT:
    case U_RIGHT_TO_LEFT: return 'O';
    default: return 0;
  }
}

void useEasternDigits(std::vector<Cluster>& cl) {
  const size_t n = cl.size();
  std::vector<char> before(n, 0), after(n, 0);
  char last = 0;
  for (size_t i = 0; i < n; ++i) {
    before[i] = last;
    if (char s = strongClass(cl[i].base)) last = s;
  }
  last = 0;
  for (size_t i = n; i-- > 0;) {
    after[i] = last;
    if (char s = strongClass(cl[i].base)) last = s;
  }
  for (size_t i = 0; i < n; ++i) {
    char32_t& c = cl[i].base;
    if (c < U'0' || c > U'9') continue;
    const char context = before[i] ? before[i] : after[i];
    if (context != 'O') c = 0x0660 + (c - U'0');
  }
}

// Contextual forms and lam-alef ligatures through ICU; the clusters follow the shaped text (a ligature takes over
// the marks of both letters). Leaves the clusters as they were if ICU fails or its output cannot be matched.
void shapeLetters(std::vector<Cluster>& cl) {
  std::u16string in;
  for (const Cluster& c : cl) appendUtf16(in, c.base);
  if (in.empty()) return;
  const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
  std::u16string out(in.size(), u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = u_shapeArabic(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()),
                              options, &err);
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<size_t>(len), u'\0');
    err = U_ZERO_ERROR;
    len = u_shapeArabic(in.data(), static_cast<int32_t>(in.size()), out.data(), len, options, &err);
  }
  if (U_FAILURE(err)) return;
  out.resize(static_cast<size_t>(len));

  std::vector<Cluster> shaped;
  shaped.reserve(cl.size());
  size_t j = 0;
  for (size_t i = 0; i < cl.size(); ++i) {
    const char32_t c = cl[i].base;
    if (c > 0xFFFF) {  // outside the shaper's reach: copied through as a surrogate pair
      if (j + 2 > out.size()) return;
      shaped.push_back(cl[i]);
      j += 2;
      continue;
    }
    if (j >= out.size()) return;
    const char16_t s = out[j++];
    const bool ligature = s >= 0xFEF5 && s <= 0xFEFC;
    if (ligature && c == 0x0644 && i + 1 < cl.size() && isAlefAfterLam(cl[i + 1].base)) {
      shaped.push_back({s, cl[i].marks + cl[i + 1].marks});
      ++i;
      continue;
    }
    shaped.push_back({s, cl[i].marks});
  }
  if (j != out.size()) return;
  cl = std::move(shaped);
}

// In a right-to-left run the marks go in front of their letter and the letter is mirrored (brackets); in a
// left-to-right run they follow it. Marks keep their typed order among themselves.
void appendCluster(std::string& out, const Cluster& c, bool rightToLeft) {
  if (!rightToLeft) {
    utf8::append(out, c.base);
    for (char32_t m : c.marks) utf8::append(out, m);
    return;
  }
  for (char32_t m : c.marks) utf8::append(out, m);
  utf8::append(out, static_cast<char32_t>(u_charMirror(static_cast<UChar32>(c.base))));
}

// Bidi reordering into visual order; on an ICU failure the line stays in logical order.
void appendVisual(std::string& out, const std::vector<Cluster>& cl) {
  std::u16string text;
  std::vector<size_t> unitCluster;
  for (size_t k = 0; k < cl.size(); ++k) {
    appendUtf16(text, cl[k].base);
    unitCluster.resize(text.size(), k);
  }
  UErrorCode err = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(text.size()), 0, &err);
  if (U_SUCCESS(err))
    ubidi_setPara(bidi, text.data(), static_cast<int32_t>(text.size()), UBIDI_DEFAULT_RTL, nullptr, &err);
  const int32_t runs = U_SUCCESS(err) ? ubidi_countRuns(bidi, &err) : 0;
  if (U_FAILURE(err)) {
    if (bidi) ubidi_close(bidi);
    for (const Cluster& c : cl) appendCluster(out, c, false);
    return;
  }
  for (int32_t r = 0; r < runs; ++r) {
    int32_t start = 0, length = 0;
    const UBiDiDirection dir = ubidi_getVisualRun(bidi, r, &start, &length);
    if (length <= 0) continue;
    const size_t first = unitCluster[static_cast<size_t>(start)];
    const size_t last = unitCluster[static_cast<size_t>(start + length - 1)];
    if (dir == UBIDI_RTL) {
      for (size_t k = last + 1; k-- > first;) appendCluster(out, cl[k], true);
    } else {
      for (size_t k = first; k <= last; ++k) appendCluster(out, cl[k], false);
    }
  }
  ubidi_close(bidi);
}

}  // namespace

bool ArabicShaper::isTashkeel(char32_t c) {
  // Presentation forms of the marks (already-shaped input), except the tail fragment U+FE73.
  if (c >= 0xFE70 && c <= 0xFE7F) return c != 0xFE73 && c != 0xFE75;
  return isArabicBlock(c) && u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

std::string ArabicShaper::shape(std::string_view text) { return shape(text, false, true); }

std::string ArabicShaper::shape(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
  const std::u32string all = utf8::decode(text);
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  size_t lineStart = 0;
  while (true) {
    const size_t end = all.find(U'\n', lineStart);
    const size_t count = end == std::u32string::npos ? std::u32string::npos : end - lineStart;
    const std::u32string_view line = std::u32string_view(all).substr(lineStart, count);
    std::vector<Cluster> cl = splitClusters(line, showTashkeel);
    if (useHinduNumbers) useEasternDigits(cl);
    shapeLetters(cl);
    appendVisual(out, cl);
    if (end == std::u32string::npos) break;
    out.push_back('\n');
    lineStart = end + 1;
  }
  return out;
}

}  // namespace wh
