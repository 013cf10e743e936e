#pragma once
// Walk and run animation of a four-legged animal: its leg pivots swing in diagonal pairs at a rate that follows
// the walker's speed, wider when running, and settle when it stands; the head looks into a turn.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh::animal {

class AnimalLocomotion;

/// Swings the leg pivots of an animal from its locomotion's speed.
class AnimalLegs : public Component {
 public:
  /// What the legs are doing.
  enum class Gait { Stand, Walk, Run };

  /// Leg pivots (hips), front left, front right, back left, back right; they turn about their local X.
  std::vector<ObjectRef> legs;
  /// Metres covered by one full swing of a leg.
  float stride = 1.2f;
  /// Largest swing while walking / running, degrees.
  float walkSwing = 22, runSwing = 38;
  /// Speeds above this are a run, m/s.
  float runAbove = 2.6f;
  /// The head's pivot; it turns about its local up axis toward where the animal is turning.
  ObjectRef head;
  /// Degrees the head turns per degree a second the body turns, and the most it turns.
  float headLead = 0.35f, headMost = 30;

  /// The gait shown in the last frame.
  Gait gait() const { return gait_; }
  /// Current swing of leg `i`, degrees.
  float swingOf(size_t i) const;
  /// The head's turn now, degrees (positive: the way a positive heading change goes).
  float headTurn() const { return headTurn_; }

  /// Finds the locomotion on the same object.
  void Start() override;
  /// Advances the swing and poses the legs; sets "walk" and "run" on an Animator of the object, if any.
  void LateUpdate() override;

 private:
  Ref<AnimalLocomotion> walker_;
  void turnHead(float dt);
  Gait gait_ = Gait::Stand;
  float phase_ = 0;      // radians
  float amplitude_ = 0;  // degrees, eased toward the gait's swing
  float headTurn_ = 0;   // degrees, eased toward the turn
  float lastHeading_ = 0;
  bool headingKnown_ = false;
};

}  // namespace wh::animal
