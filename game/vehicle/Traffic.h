#pragma once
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

  void Start() override;
  void Update() override;
  void lookForObstacles();
  void ResetCar();
  void wheelRot();
  void wheelRotStop();
};

}  // namespace wh
