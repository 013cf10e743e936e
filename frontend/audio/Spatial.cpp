/*
 * Turns a source's position into a gain and a left/right balance, blending between flat and
 * positional sound.
 */
#include "frontend/audio/Spatial.h"

#include <algorithm>
#include <cmath>

namespace wh::frontend::audio {

Placement place(const Listener& ears, const Vec3& position, float volume, float minDistance, float spatialBlend) {
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float v = std::max(0.0f, volume);
  if (blend <= 0) return {v, 0};
  const Vec3 to = position - ears.position;
  const float d = glm::length(to);
  // The floor keeps the division below meaningful for a zero minDistance. With 8 m, a source 16 m
  // away fades to 0.5.
  const float near = std::max(0.01f, minDistance);
  float fade = d <= near ? 1.0f : near / d;
  // The last fifth before the limit fades to nothing instead of stopping short.
  if (d > 0.8f * kMaxDistance) fade *= std::clamp((kMaxDistance - d) / (0.2f * kMaxDistance), 0.0f, 1.0f);
  // Even a source directly to one side keeps some sound in the other ear.
  const float pan = d > 1e-3f ? 0.8f * glm::dot(to / d, ears.right) : 0.0f;
  return {v * ((1 - blend) + blend * fade), blend * pan};
}

}  // namespace wh::frontend::audio
