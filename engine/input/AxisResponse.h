#pragma once
// How a pad axis's raw position becomes the value the game reads: a dead zone, a response curve, an invert.

namespace wh {

/// Shaping of one pad axis.
struct AxisResponse {
  float deadZone = 0.15f;  ///< share of the travel around rest that reads as 0 (0..0.9)
  float curve = 1.0f;      ///< exponent past the dead zone: 1 straight, above 1 finer near the centre (0.5..3)
  bool invert = false;     ///< reverses the axis

  /// The shaped value of a raw position (-1..1): 0 inside the dead zone, then rising to ±1 at full travel. An axis
  /// at rest (every axis of an absent pad, read for each action every frame) is inside any dead zone.
  float apply(float raw) const { return raw == 0.0f ? 0.0f : shape(raw); }
  /// apply() for any position, at rest or not.
  float shape(float raw) const;
  /// Brings stored values into their ranges (a damaged store must not make an axis unusable).
  AxisResponse clamped() const;
  bool operator==(const AxisResponse&) const = default;
};

}  // namespace wh
