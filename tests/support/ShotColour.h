#pragma once
// A pixel of a window screenshot as its three channels (0 to 255), for tests that check what is drawn.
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

}  // namespace wh::test
