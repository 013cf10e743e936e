#include "frontend/render/RenderSettings.h"

#include <cmath>

#include "frontend/render/DrawList.h"

namespace wh::frontend {

RenderQuality renderQuality(int level) {
  // Multisampling and the sun's map cost most on a software rasteriser (which rounds any sample count up to
  // four): high smooths its edges in one pass over the finished picture instead, for about half the work of
  // four samples, and its sun's map is finer than medium's (6.5 cm a texel against 7.8) over more ground with
  // softer edges, without the cost of clearing and filling a 2048-texel map every frame; medium leaves edges as
  // drawn; low drops both and sees less far.
  static constexpr RenderQuality kLow{"low", 0, 0, 0, 0, 170, 50, false, false};
  static constexpr RenderQuality kMedium{"medium", 0, 1024, 1, 40, 250, 80, true, false};
  static constexpr RenderQuality kHigh{"high", 0, 1536, 4, 50, 330, 110, true, true};
  return level <= 0 ? kLow : level == 1 ? kMedium : kHigh;
}

Vec3 towardSun() {
  const float up = glm::radians(35.0f), around = glm::radians(-65.0f);
  return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

Lighting lighting(const Color& background) {
  const Vec3 bg{srgbToLinear(background.r), srgbToLinear(background.g), srgbToLinear(background.b)};
  Lighting l;
  l.toSun = towardSun();
  l.sunColor = {1.0f, 0.93f, 0.82f};
  l.zenith = bg * 0.75f;
  l.horizon = glm::mix(bg, Vec3(0.95f, 0.95f, 0.97f), 0.55f);
  l.skyAmbient = glm::mix(bg, Vec3(1), 0.3f) * 0.45f;
  l.groundAmbient = Vec3(0.16f, 0.15f, 0.12f);
  return l;
}

}  // namespace wh::frontend
