#pragma once
// A pixel of a window screenshot as its three channels (0 to 255), for tests that check what is drawn; and the
// shots kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Math.h"
#include "frontend/Pixels.h"

namespace wh::test {

struct Rgb {
  float r = 0, g = 0, b = 0;
  float sum() const { return r + g + b; }
  /// Brightness as the eye weighs the channels.
  float luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

/// The pixel at column x, row y (from the top); black outside the shot.
inline Rgb rgbAt(const frontend::Pixels& p, int x, int y) {
  const uint32_t c = p.at(x, y);
  return {static_cast<float>(c >> 24), static_cast<float>((c >> 16) & 0xff), static_cast<float>((c >> 8) & 0xff)};
}
/// The same at a point given as canvas-sized pixel coordinates.
inline Rgb rgbAt(const frontend::Pixels& p, Vec2 at) {
  return rgbAt(p, static_cast<int>(at.x), static_cast<int>(at.y));
}

/// Keeps the shot as NAME.png in the folder WILDHAUL_SCREENSHOT_DIR names, when it is set (a failure if it
/// cannot be written); otherwise does nothing.
inline void keepShot(const frontend::Pixels& shot, const std::string& name) {
  const char* dir = std::getenv("WILDHAUL_SCREENSHOT_DIR");
  if (!dir) return;
  std::string error;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(frontend::writePng(std::filesystem::path(dir) / (name + ".png"), shot, error)) << error;
}

}  // namespace wh::test
