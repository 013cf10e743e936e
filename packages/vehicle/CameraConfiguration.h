#pragma once
// Per-vehicle camera settings: how far behind and how high the chase camera rides, and the vehicle's driver-view
// and bonnet-view points.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh::vehicle {

class ChaseCamera;

/// The camera configuration of one vehicle, on its root object.
class CameraConfiguration : public Component {
 public:
  /// Third-person distance behind the vehicle, metres.
  float distance = 10;
  /// Third-person height above the vehicle's origin, metres.
  float height = 4;
  /// Child object of the vehicle at the driver's eyes.
  ObjectRef driverView;
  /// Child object of the vehicle on its bonnet.
  ObjectRef bonnetView;

  /// Gives the camera this vehicle's distance, height and view points.
  void applyTo(ChaseCamera& camera) const;
  /// Gives the camera only the two view points (the level does this when it places the vehicle).
  void applyViewPointsTo(ChaseCamera& camera) const;
};

}  // namespace wh::vehicle
