#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// On each traffic car: stops for what is in front, spins its wheels while it drives, rights itself when rolled.
class Traffic : public Component {
 public:
  /// The child carrying the agent's rig; inactive halts the car.
  ObjectRef AI;
  /// Look-out points on the car's front; each looks along its own forward axis.
  std::vector<ObjectRef> raycastPoint;
  /// The four wheel meshes.
  std::vector<ObjectRef> WheelArrays;
  float WheelSpeed = 360;
  float resetTime = 0;
  /// How wide each look-out looks, metres: a box this wide is swept ahead, so a long vehicle across the road is
  /// seen however far off the car's centre line its own middle is. 0 looks along a single ray.
  float lookOutWidth = 0;
  /// What the look-outs saw stopping this car last frame (empty while it drives).
  ObjectRef blocker;

  void Start() override;
  void Update() override;
  void lookForObstacles();
  void ResetCar();
  void wheelRot();
  void wheelRotStop();

 private:
  std::pair<Object*, float> seen(const Object& point) const;
  void giveWay();
};

}  // namespace wh
