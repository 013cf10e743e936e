#pragma once
// A picture read back from the window, and writing it out as a PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wh::frontend {

/// An RGBA image, 8 bits a channel, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// The pixel at column x, row y (from the top) as 0xRRGGBBAA; 0 outside the image.
  uint32_t at(int x, int y) const;
};

/// Writes `image` as a PNG (colour type RGBA, deflate-compressed); false with `error` set on failure.
bool writePng(const std::filesystem::path& file, const Pixels& image, std::string& error);

}  // namespace wh::frontend
