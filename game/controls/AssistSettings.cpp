/*
 * Keeps the driving aids as a plain value that is loaded, changed and saved as a whole. load
 * repairs out-of-range numbers in the returned copy only; the store keeps the old value until save
 * is called. The two steppers wrap from the highest value to the lowest.
 */
#include "game/controls/AssistSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Store.h"

namespace wh {

namespace {
constexpr const char* kAutoBrake = "Assist.AutoBrake";
constexpr const char* kSteering = "Assist.Steering";
constexpr const char* kLimiter = "Assist.Limiter";
constexpr const char* kLimitKmh = "Assist.LimitKmh";
constexpr const char* kKeyboardSteer = "Assist.KeyboardSteer";
}  // namespace

AssistSettings AssistSettings::load(const Store& store, const std::function<void(const std::string&)>& report) {
  AssistSettings s;
  s.autoBrake = store.getInt(kAutoBrake) != 0;
  s.steering = store.getInt(kSteering) != 0;
  s.limiter = store.getInt(kLimiter) != 0;
  // An absent key keeps the default of 50 instead of being clamped to the minimum. A stored 120
  // becomes 90 and is reported.
  if (store.hasKey(kLimitKmh)) {
    const int stored = store.getInt(kLimitKmh);
    s.limitKmh = std::clamp(stored, kLimitMin, kLimitMax);
    if (s.limitKmh != stored && report)
      report("assists: stored limiter speed " + std::to_string(stored) + " km/h is out of range; using " +
             std::to_string(s.limitKmh));
  }
  if (store.hasKey(kKeyboardSteer)) {
    const float stored = store.getFloat(kKeyboardSteer);
    // std::clamp would pass NaN through, so non-finite values become 1.0 first. NaN also compares
    // unequal to the result, so it is reported too.
    s.keyboardSteer = std::isfinite(stored) ? std::clamp(stored, kSteerMin, kSteerMax) : 1.0f;
    if (s.keyboardSteer != stored && report)
      report("assists: stored key steering speed is out of range; using " + std::to_string(s.keyboardSteer));
  }
  return s;
}

void AssistSettings::save(Store& store) const {
  store.setInt(kAutoBrake, autoBrake ? 1 : 0);
  store.setInt(kSteering, steering ? 1 : 0);
  store.setInt(kLimiter, limiter ? 1 : 0);
  store.setInt(kLimitKmh, limitKmh);
  store.setFloat(kKeyboardSteer, keyboardSteer);
}

void AssistSettings::applyEasy() {
  autoBrake = true;
  steering = true;
  limiter = true;
  limitKmh = 50;
  keyboardSteer = 0.75f;
}

// 80 steps to 90, and 90 wraps to 20. An off-step 85 would reach 95, so it wraps as well.
void AssistSettings::stepLimit() { limitKmh = limitKmh + kLimitStep > kLimitMax ? kLimitMin : limitKmh + kLimitStep; }

void AssistSettings::stepKeyboardSteer() {
  // The small tolerance lets a sum that rounding puts just above 1.5 still count as the top step.
  // 1.25 goes to 1.5, and 1.5 goes to 0.5.
  keyboardSteer = keyboardSteer + kSteerStep > kSteerMax + 1e-3f ? kSteerMin : keyboardSteer + kSteerStep;
}

}  // namespace wh
