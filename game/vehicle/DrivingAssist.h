#pragma once
// The player's driving aids on the player's vehicle: an automatic brake before what the vehicle would run into,
// a steering nudge along the road, a speed limiter and the speed of key steering. Each works through the car
// controller's aids, so switching one off leaves the vehicle exactly as it drives without it.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/controls/AssistSettings.h"
#include "packages/vehicle/CarController.h"

namespace wh {

/// One stretch of road as the steering aid follows it: a centre line from `from` to `to` (X/Z) and a width.
struct RoadLine {
  Vec2 from{0, 0}, to{0, 0};
  float width = 8;
};

/// Put it on any object of the level; it acts on `car` (or whatever `locate` finds) before each physics step.
class DrivingAssist : public Component {
 public:
  /// The vehicle the aids act on.
  Ref<vehicle::CarController> car;
  /// Finds the vehicle before each step when set (the level's vehicle is placed, and replaced, after the aids start).
  std::function<vehicle::CarController*()> locate;
  /// The roads the steering aid follows.
  std::vector<RoadLine> roads;
  /// Which aids are on; read from the store at Start unless `useStored` is false.
  AssistSettings settings;
  bool useStored = true;

  /// Deceleration the brake aid counts on, m/s² (well under the truck's, so it stops short rather than late).
  float plannedDeceleration = 3.5f;
  /// Gap kept to an obstacle, metres.
  float standOff = 3.0f;
  /// Height above the vehicle's origin at which the brake aid looks ahead, metres.
  float lookHeight = 0.7f;

  /// Reads the stored aids.
  void Start() override;
  /// Sets the car controller's aids for the coming step.
  void FixedUpdate() override;
  /// Hands the vehicle back without aids.
  void OnDisable() override;

  /// Distance to the nearest thing ahead that the brake aid would stop for, or a negative number (for tests
  /// and the debug overlay); measured from the vehicle's nose.
  float obstacleAhead() const { return obstacle_; }

 private:
  vehicle::CarController* target();
  float brakeFor(vehicle::CarController& c);
  float nudgeFor(vehicle::CarController& c) const;
  void release(vehicle::CarController& c);

  Ref<vehicle::CarController> steered_;  // the car whose steering speed was changed
  float baseSteerSpeed_ = 0, baseReturnSpeed_ = 0;
  float obstacle_ = -1;
  bool braking_ = false;
  ObjectRef driver_;  // the built-in driver's object, once found
  unsigned driverSearch_ = 0;
};

}  // namespace wh
