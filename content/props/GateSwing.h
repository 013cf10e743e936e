#pragma once
// The states of a gate's state machine as the scene plays them: the leaf swings open while one of the opening
// parameters is set and none of the closing ones, and swings shut otherwise. The leaf carries the collider that
// stops an animal, so an open gate lets it through.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class Animator;

/// Swings a gate leaf from the bool parameters of the Animator on the same object.
class GateSwing : public Component {
 public:
  /// Any of these set opens the gate ("open", "FromCloseToOpen").
  std::vector<std::string> opening;
  /// Any of these set keeps it shut whatever the others say ("FromOpenToClose").
  std::vector<std::string> closing;
  /// The hinged leaf; it turns about its local up axis.
  ObjectRef leaf;
  /// Degrees the leaf turns when open (negative: the other way).
  float openAngle = 100;
  /// Degrees per second.
  float swingRate = 120;

  /// The parameters ask for an open gate.
  bool wantsOpen() const;
  /// The leaf's angle now, degrees.
  float angle() const { return angle_; }

  /// Moves the leaf toward the asked position.
  void Update() override;

 private:
  float angle_ = 0;
  mutable const Animator* animator_ = nullptr;  // the object's Animator, once it has one
  // What Update last wrote to the leaf: the leaf, the angle and the local rotation that came of it.
  ObjectRef writtenLeaf_;
  float writtenAngle_ = 0;
  Quat written_ = identityQuat();
};

}  // namespace wh
