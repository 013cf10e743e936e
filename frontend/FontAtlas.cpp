#include "frontend/FontAtlas.h"

#include <imgui.h>

#include <fstream>
#include <iterator>

#include "packages/localization/FontCoverage.h"
#include "packages/localization/Utf8.h"

namespace wh::frontend {

namespace {

static_assert(sizeof(ImWchar) == sizeof(uint16_t), "the atlas keeps 16-bit glyph ranges");

// Always in the atlas: Latin with its accents, Cyrillic, Arabic with its presentation forms (the shaper's
// output), general punctuation and the kana and punctuation of CJK texts.
constexpr std::pair<char32_t, char32_t> kBase[] = {
    {0x0020, 0x017F}, {0x0400, 0x04FF}, {0x0600, 0x06FF}, {0x2000, 0x206F}, {0x20A0, 0x20CF},
    {0x3000, 0x30FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}, {0xFF00, 0xFFEF},
};

bool readFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

bool FontAtlas::load(std::string& error) {
  files_.clear();
  const auto paths = FontCoverage::gameFonts();
  for (size_t i = 0; i < paths.size(); ++i) {
    File f;
    f.oversample = i == 0 ? 2.0f : 1.0f;  // CJK glyphs are many and dense: no horizontal oversampling
    if (readFile(paths[i].string(), f.bytes))
      files_.push_back(std::move(f));
    else
      error += (error.empty() ? "" : "; ") + ("cannot read font " + paths[i].string());
  }
  for (auto [from, to] : kBase)
    for (char32_t c = from; c <= to; ++c) wanted_[c] = true;
  stale_ = true;
  return !files_.empty();
}

void FontAtlas::require(std::string_view utf8) {
  for (char32_t c : utf8::decode(utf8))
    if (c < wanted_.size() && !wanted_[c]) {
      wanted_[c] = true;
      stale_ = true;
    }
}

void FontAtlas::build(ImFontAtlas& atlas) {
  ranges_.clear();
  for (size_t c = 1; c < wanted_.size(); ++c) {
    if (!wanted_[c]) continue;
    if (!ranges_.empty() && static_cast<size_t>(ranges_.back()) + 1 == c) {
      ranges_.back() = static_cast<uint16_t>(c);
    } else {
      ranges_.push_back(static_cast<uint16_t>(c));
      ranges_.push_back(static_cast<uint16_t>(c));
    }
  }
  ranges_.push_back(0);

  atlas.Clear();
  font_ = nullptr;
  for (size_t i = 0; i < files_.size(); ++i) {
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;  // the bytes stay ours across rebuilds
    cfg.MergeMode = i > 0;             // later fonts only fill characters the earlier ones lack
    cfg.OversampleH = static_cast<int>(files_[i].oversample);
    cfg.OversampleV = 1;
    ImFont* f = atlas.AddFontFromMemoryTTF(files_[i].bytes.data(), static_cast<int>(files_[i].bytes.size()), kBakeSize,
                                           &cfg, reinterpret_cast<const ImWchar*>(ranges_.data()));
    if (!font_) font_ = f;
  }
  if (!font_) {
    ImFontConfig cfg;
    cfg.SizePixels = kBakeSize;
    font_ = atlas.AddFontDefault(&cfg);
  }
  atlas.Build();
  stale_ = false;
}

}  // namespace wh::frontend
