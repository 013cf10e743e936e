#pragma once
// Which characters the game's fonts can draw, read from the fonts' Unicode character maps with FreeType.
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace wh {

/// The union of the character maps of a set of fonts: a character is covered if any of them has a glyph for it.
class FontCoverage {
 public:
  /// Adds the Unicode character map of a font file (every face of a collection); false with `error` set when the
  /// file cannot be read as a font.
  bool addFont(const std::filesystem::path& file, std::string& error);
  /// Counts one character as covered (a glyph drawn by other means).
  void add(char32_t c) { chars_.insert(c); }
  /// True if some added font maps `c` to a glyph.
  bool covers(char32_t c) const { return chars_.count(c) != 0; }
  /// Number of characters covered.
  size_t size() const { return chars_.size(); }

  /// The fonts the game draws its texts with: DejaVu Sans, then WenQuanYi Micro Hei (Debian's paths).
  static std::vector<std::filesystem::path> gameFonts();

 private:
  std::unordered_set<char32_t> chars_;
};

}  // namespace wh
