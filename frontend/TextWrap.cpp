#include "frontend/TextWrap.h"

#include <algorithm>

namespace wh::frontend {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the UTF-8 character before `i` starts.
size_t previousChar(std::string_view s, size_t i) {
  do --i;
  while (i > 0 && continuation(s[i]));
  return i;
}

// The longest piece of `s` that fits, taken from its start (left to right) or its end (right to left); a break at
// a space is preferred, else between characters, else one character.
std::string_view fitting(std::string_view s, float maxWidth, const std::function<float(std::string_view)>& width,
                         bool fromEnd) {
  auto piece = [&](size_t n) { return fromEnd ? s.substr(s.size() - n) : s.substr(0, n); };
  if (width(s) <= maxWidth) return s;
  // Grow by characters while it fits; remember the last break at a space.
  size_t fits = 0, atSpace = 0;
  for (size_t n = 0; n < s.size();) {
    size_t next;
    if (fromEnd) {
      next = s.size() - previousChar(s, s.size() - n);
    } else {
      next = n + 1;
      while (next < s.size() && continuation(s[next])) ++next;
    }
    if (width(piece(next)) > maxWidth) break;
    fits = next;
    const char edge = fromEnd ? s[s.size() - next] : s[next - 1];
    if (edge == ' ') atSpace = next;
    n = next;
  }
  // Ending just before a space is a break between words too.
  const bool atBoundary = fits > 0 && fits < s.size() && (fromEnd ? s[s.size() - fits - 1] : s[fits]) == ' ';
  if (atBoundary) return piece(fits);
  if (atSpace > 0) return piece(atSpace);
  if (fits > 0) return piece(fits);
  size_t one = fromEnd ? s.size() - previousChar(s, s.size()) : 1;
  if (!fromEnd)
    while (one < s.size() && continuation(s[one])) ++one;
  return piece(one);
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool isRightToLeft(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]), d = static_cast<unsigned char>(text[i + 1]);
    if (c >= 0xD8 && c <= 0xDB) return true;                            // U+0600 to U+06FF
    if (c == 0xEF && (d == 0xAD || (d >= 0xAE && d <= 0xBB))) return true;  // presentation forms A and B
  }
  return false;
}

std::vector<std::string_view> wrapLine(std::string_view text, float maxWidth,
                                       const std::function<float(std::string_view)>& width) {
  std::vector<std::string_view> lines;
  const bool fromEnd = isRightToLeft(text);
  std::string_view rest = trimmed(text);
  while (!rest.empty()) {
    const std::string_view line = fitting(rest, maxWidth, width, fromEnd);
    if (fromEnd)
      rest.remove_suffix(line.size());
    else
      rest.remove_prefix(line.size());
    lines.push_back(trimmed(line));
    rest = trimmed(rest);
  }
  if (lines.empty()) lines.push_back(text.substr(0, 0));
  return lines;
}

}  // namespace wh::frontend
