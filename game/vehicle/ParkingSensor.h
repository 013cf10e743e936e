#pragma once
// The parking sensor's beep: how often it sounds at a given distance to whatever is behind the vehicle.

namespace wh::parking {

/// Farthest distance, metres, at which the sensor beeps at all.
inline constexpr float kSensorRange = 5.0f;
/// At or under this distance the beeps run together into a near-steady tone.
inline constexpr float kSteadyTone = 0.4f;

/// Seconds from one beep to the next at `metres` from the nearest thing behind; 0 when out of range (silent).
/// Quickens steadily from 1 s at the edge of the range to 0.15 s just before the steady tone.
float beepInterval(float metres);

}  // namespace wh::parking
