#pragma once
// The UI font: DejaVu Sans for Latin, Cyrillic and Arabic with WenQuanYi Micro Hei merged in for Chinese,
// Japanese and Korean, baked into ImGui's atlas with just the characters the game shows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace wh::frontend {

/// Keeps the set of characters the UI needs and rebuilds the atlas when new ones appear (a language change).
class FontAtlas {
 public:
  /// Pixel height the glyphs are baked at; texts of other sizes are scaled from it.
  static constexpr float kBakeSize = 32;

  /// Reads the font files (Debian's paths); false with `error` when none can be read (ImGui's own font is used).
  bool load(std::string& error);
  /// True when at least one font file was read.
  bool hasFonts() const { return !files_.empty(); }
  /// Notes the characters of a UTF-8 text; those not yet in the atlas make `stale()` true.
  void require(std::string_view utf8);
  bool stale() const { return stale_; }
  /// Rebuilds `atlas` with every character required so far. The caller re-uploads the texture.
  void build(ImFontAtlas& atlas);
  /// The merged font (valid after `build`).
  ImFont* font() const { return font_; }

 private:
  struct File {
    std::vector<unsigned char> bytes;
    float oversample;
  };
  std::vector<File> files_;
  std::vector<bool> wanted_ = std::vector<bool>(0x10000, false);
  std::vector<uint16_t> ranges_;  // zero-terminated pairs handed to ImGui; must outlive the atlas build
  bool stale_ = true;
  ImFont* font_ = nullptr;
};

}  // namespace wh::frontend
