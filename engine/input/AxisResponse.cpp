#include "engine/input/AxisResponse.h"

#include <algorithm>
#include <cmath>

namespace wh {

float AxisResponse::shape(float raw) const {
  const AxisResponse r = clamped();
  float v = std::clamp(raw, -1.0f, 1.0f);
  if (r.invert) v = -v;
  const float mag = std::fabs(v);
  if (mag <= r.deadZone) return 0.0f;
  // Rescale past the dead zone so the value starts at 0 there instead of jumping.
  const float past = (mag - r.deadZone) / (1.0f - r.deadZone);
  return std::copysign(std::pow(past, r.curve), v);
}

AxisResponse AxisResponse::clamped() const {
  AxisResponse r = *this;
  r.deadZone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.9f) : 0.15f;
  r.curve = std::isfinite(curve) ? std::clamp(curve, 0.5f, 3.0f) : 1.0f;
  return r;
}

}  // namespace wh
