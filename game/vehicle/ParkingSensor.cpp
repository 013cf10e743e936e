#include "game/vehicle/ParkingSensor.h"

#include <cmath>

namespace wh::parking {

namespace {
constexpr float kSlowest = 1.0f;   // seconds between beeps at the edge of the range
constexpr float kFastest = 0.15f;  // just before the steady tone
constexpr float kTone = 0.1f;      // the steady tone: beeps of 0.07 s with a hair of silence between
}  // namespace

float beepInterval(float metres) {
  if (!std::isfinite(metres) || metres > kSensorRange) return 0;
  if (metres <= kSteadyTone) return kTone;
  const float share = (metres - kSteadyTone) / (kSensorRange - kSteadyTone);
  return kFastest + (kSlowest - kFastest) * share;
}

}  // namespace wh::parking
