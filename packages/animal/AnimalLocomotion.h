#pragma once
// A walking animal as a kinematic character: its object's origin is at its feet. Each physics step it turns and
// walks from its controls, looks ahead for walls (fences, closed gates, vehicles) and looks down for the
// ground, which it follows up ramps and steps and drops onto with gravity. It never walks off the level's ground
// (where a step finds nothing below, it stays put) and never sinks through a ramp (the ground ray starts above
// its feet every step).
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "packages/animal/AnimalInput.h"

namespace wh::animal {

/// Speeds of the walker.
struct GaitSettings {
  float walkSpeed = 1.8f;  ///< m/s, forward
  float runSpeed = 4.5f;   ///< m/s, forward with run held
  float backSpeed = 0.9f;  ///< m/s, backwards
  float turnRate = 100;    ///< degrees per second
  float acceleration = 8;  ///< m/s², speeding up and slowing down
};

/// The walker's footprint and reach, in its own axes (origin at the feet).
struct BodySettings {
  float halfWidth = 0.45f;  ///< metres either side of the centre line
  float halfLength = 1.0f;  ///< metres from the centre to the nose (and to the tail)
  float height = 1.6f;      ///< metres, feet to the top of the back
  float stepHeight = 0.4f;  ///< highest step climbed without a ramp, metres
  float maxSlope = 40;      ///< steepest walkable surface, degrees
  float skin = 0.05f;       ///< gap kept to walls, metres
  float maxDrop = 60;       ///< how far below the feet the ground is looked for, metres
};

/// Moves its object on the ground from its on-screen controls. Needs a kinematic Rigidbody on the same object
/// (so cameras can follow it and trigger volumes notice it) and a collider around the probe origins.
class AnimalLocomotion : public Component {
 public:
  /// How fast it walks, runs and turns.
  GaitSettings gait;
  /// Its footprint, reach, step and slope limits.
  BodySettings body;
  /// Reads the on-screen animal controls; off, it only stands (and keeps to the ground).
  bool readsControls = true;
  /// Input used instead of the controls while `readsControls` is off (tests, cutscenes).
  AnimalInput manualInput;

  /// Signed forward speed now, m/s (negative when backing).
  float speed() const { return speed_; }
  /// Standing on something (not falling).
  bool grounded() const { return grounded_; }
  /// The last step wanted to move but a wall or a missing ground stopped it.
  bool blocked() const { return blocked_; }
  /// Forgets speed and fall; the next step probes the ground from where the object now stands.
  void resetMotion();

  /// One step of turning, walking and ground following.
  void FixedUpdate() override;
  /// Starts standing; the next step probes the ground from where it now stands.
  void OnEnable() override;

 private:
  /// Horizontal move that the walls ahead allow.
  Vec3 clearMove(const Vec3& from, const Vec3& move, const Quat& heading);
  /// Height and up-facing of the ground under a point, probed from above the feet.
  bool groundAt(const Vec3& at, float& y, float& upness);
  /// Height of a surface over the feet that hides the ground below them (an animal placed inside a hill).
  bool surfaceAbove(const Vec3& at, float& y);
  float speed_ = 0;
  float fallSpeed_ = 0;
  bool grounded_ = false;
  bool blocked_ = false;
  /// Where it last stood on ground; none until it has.
  std::optional<Vec3> lastSafe_;
};

}  // namespace wh::animal
