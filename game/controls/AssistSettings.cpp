/*
 * Moves the driving aids between the store and a plain struct, and steps their values for the
 * menu. Loading starts from the struct's defaults and repairs numbers that are out of range; the
 * step and preset methods change only memory, so the caller must save afterwards.
 */
#include "game/controls/AssistSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Store.h"
#include "game/PrefKeys.h"

namespace wh {

AssistSettings AssistSettings::load(const Store& store, const std::function<void(const std::string&)>& report) {
  AssistSettings s;
  s.autoBrake = prefs::AssistAutoBrake.get(store) != 0;
  s.steering = prefs::AssistSteering.get(store) != 0;
  s.limiter = prefs::AssistLimiter.get(store) != 0;
  if (prefs::AssistLimitKmh.exists(store)) {
    const int stored = prefs::AssistLimitKmh.get(store);
    s.limitKmh = std::clamp(stored, kLimitMin, kLimitMax);
    if (s.limitKmh != stored && report)
      report("assists: stored limiter speed " + std::to_string(stored) + " km/h is out of range; using " +
             std::to_string(s.limitKmh));
  }
  if (prefs::AssistKeyboardSteer.exists(store)) {
    const float stored = prefs::AssistKeyboardSteer.get(store);
    // A NaN would pass through clamp, as its comparisons are false, so non-finite values become
    // 1.0 first. NaN also differs from the result, so it is reported below.
    s.keyboardSteer = std::isfinite(stored) ? std::clamp(stored, kSteerMin, kSteerMax) : 1.0f;
    if (s.keyboardSteer != stored && report)
      report("assists: stored key steering speed is out of range; using " + std::to_string(s.keyboardSteer));
  }
  return s;
}

void AssistSettings::save(Store& store) const {
  prefs::AssistAutoBrake.set(store, autoBrake ? 1 : 0);
  prefs::AssistSteering.set(store, steering ? 1 : 0);
  prefs::AssistLimiter.set(store, limiter ? 1 : 0);
  prefs::AssistLimitKmh.set(store, limitKmh);
  prefs::AssistKeyboardSteer.set(store, keyboardSteer);
}

void AssistSettings::applyEasy() {
  autoBrake = true;
  steering = true;
  limiter = true;
  limitKmh = 50;
  keyboardSteer = 0.75f;
}

// From 80 the next speed is 90; from 90 the sum 100 exceeds the maximum and wraps to 20.
void AssistSettings::stepLimit() { limitKmh = limitKmh + kLimitStep > kLimitMax ? kLimitMin : limitKmh + kLimitStep; }

void AssistSettings::stepKeyboardSteer() {
  // The small tolerance keeps a rounding error in the sum from skipping 1.5; from 1.5 the sum 1.75
  // wraps to 0.5.
  keyboardSteer = keyboardSteer + kSteerStep > kSteerMax + 1e-3f ? kSteerMin : keyboardSteer + kSteerStep;
}

}  // namespace wh
