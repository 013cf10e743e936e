#pragma once
// Backing into a place along its axis, shared by the reverse bay and the reverse holding zone: drive on through it
// facing out, stop past its far end, then back in, steering the rear onto the line, and stop with the middle of
// the body on the place's middle.
#include "app/lib/Autopilot.h"

namespace wh::autopilot {

/// The manoeuvre's state for one place; `reset` when a level begins or ends.
class BackIn {
 public:
  /// The phase lines it writes, one per stage.
  struct Words {
    const char* past;      ///< on the way past the place
    const char* backing;   ///< backing in
    const char* stopping;  ///< on the middle, standing
  };
  /// One frame: `mid` is the place's middle, `inward` the way a vehicle parked nose first would face (a
  /// vehicle backed in faces the other way), `turnPoint` metres past the middle where it stops to back in.
  void step(Autopilot& pilot, const Autopilot::Vehicle& v, const Vec3& mid, const Vec3& inward, float turnPoint,
            const Words& words);
  void reset() { stopping_ = backingIn_ = false; }
  /// Past the place and backing in (or standing in it).
  bool backingIn() const { return backingIn_; }

 private:
  bool stopping_ = false;   // reached the middle: stay stopped
  bool backingIn_ = false;  // past the place and now backing in
};

}  // namespace wh::autopilot
