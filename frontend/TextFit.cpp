#include "frontend/TextFit.h"

#include <algorithm>
#include <cmath>

#include "packages/localization/Utf8.h"

namespace wh::frontend {

namespace {

constexpr float kSmallest = 8;  // canvas pixels: below this a text is not worth drawing smaller

// Scripts written without spaces between words: a line may break between any two of their characters.
bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}
// Arabic letters, plain or in their shaped presentation forms.
bool isArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// A piece a line may break before: a word, or one CJK character; `spaced` when a space separates it from the
// piece before.
struct Unit {
  std::string text;
  bool spaced = false;
};

// A word may also break after a hyphen or a slash that follows a letter ("Bestzeit-|Geist", "activé/|désactivé"),
// never inside a number ("1/2").
bool breaksAfter(char32_t c, char32_t before) {
  return (c == U'-' || c == U'/') && before != U' ' && !(before >= U'0' && before <= U'9');
}

std::vector<Unit> units(std::string_view paragraph, bool& rtl) {
  std::vector<Unit> out;
  bool pendingSpace = false, inWord = false;
  char32_t before = U' ';
  for (char32_t c : utf8::decode(paragraph)) {
    if (isArabic(c)) rtl = true;
    if (c == U' ') {
      pendingSpace = !out.empty();
      inWord = false;
      before = c;
      continue;
    }
    if (isCjk(c) || !inWord) {
      out.push_back({"", pendingSpace});
      pendingSpace = false;
    }
    utf8::append(out.back().text, c);
    inWord = !isCjk(c) && !breaksAfter(c, before);
    before = c;
  }
  return out;
}

std::string join(const std::vector<Unit>& us, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    if (i > from && us[i].spaced) s += ' ';
    s += us[i].text;
  }
  return s;
}

// Greedy lines of at most `width`; false when one unit alone is wider.
bool wrap(std::string_view text, float size, float width, const MeasureText& measure, std::vector<std::string>& lines) {
  lines.clear();
  std::string_view rest = text;
  for (;;) {
    const size_t nl = rest.find('\n');
    const std::string_view para = rest.substr(0, nl);
    bool rtl = false;
    std::vector<Unit> us = units(para, rtl);
    if (us.empty()) lines.emplace_back();
    // Visual order: a right-to-left paragraph reads from its last unit, so fill its lines from the end.
    std::vector<std::string> paraLines;
    if (!rtl) {
      for (size_t start = 0; start < us.size();) {
        size_t end = start + 1;
        if (measure(size, us[start].text) > width) return false;
        while (end < us.size() && measure(size, join(us, start, end + 1)) <= width) ++end;
        paraLines.push_back(join(us, start, end));
        start = end;
      }
    } else {
      for (size_t end = us.size(); end > 0;) {
        size_t start = end - 1;
        if (measure(size, us[start].text) > width) return false;
        while (start > 0 && measure(size, join(us, start - 1, end)) <= width) --start;
        paraLines.push_back(join(us, start, end));
        end = start;
      }
    }
    lines.insert(lines.end(), paraLines.begin(), paraLines.end());
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return true;
}

FittedText asGiven(std::string_view text, float size, const MeasureText& measure) {
  FittedText f;
  f.size = size;
  std::string_view rest = text;
  for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
    f.lines.emplace_back(rest.substr(0, nl));
  f.lines.emplace_back(rest);
  for (const auto& l : f.lines) f.width = std::max(f.width, measure(size, l));
  return f;
}

}  // namespace

UIRect textBox(const UIRect& rect) {
  const float side = std::min(kTextSideMargin, rect.w / 8);
  return {rect.x + side, rect.y, rect.w - 2 * side, rect.h};
}

FittedText fitText(std::string_view text, const UIRect& rect, float base, float scale, const MeasureText& measure) {
  if (text.empty()) return asGiven(text, base, measure);
  if (scale <= 1) {
    // The usual size: as given, unless a line runs past the rectangle's sides and breaks at its spaces; a text
    // too wide or too tall even so is drawn smaller.
    FittedText f = asGiven(text, base, measure);
    if (f.width <= rect.w) return f;
    std::vector<std::string> lines;
    if (wrap(text, base, rect.w, measure, lines)) {
      f.lines = std::move(lines);
      f.width = 0;
      for (const auto& l : f.lines) f.width = std::max(f.width, measure(base, l));
      if (f.height() <= rect.h + 0.5f) return f;
    }
    scale = 1;
  }
  const float step = std::max(0.5f, base * 0.04f);
  FittedText f;
  for (float size = base * scale; size >= kSmallest; size -= step) {
    if (size < base && size + step > base) size = base;  // always try the text's own size on the way down
    if (!wrap(text, size, rect.w, measure, f.lines)) continue;
    f.size = size;
    if (f.height() > rect.h + 0.5f) continue;
    f.width = 0;
    for (const auto& l : f.lines) f.width = std::max(f.width, measure(size, l));
    return f;
  }
  return asGiven(text, base, measure);
}

}  // namespace wh::frontend
