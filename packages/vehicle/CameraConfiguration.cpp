/*
 * Copies one vehicle's camera settings into a chase camera; later changes to the settings need
 * another call to take effect.
 */
#include "packages/vehicle/CameraConfiguration.h"

#include "packages/vehicle/ChaseCamera.h"

namespace wh::vehicle {

void CameraConfiguration::applyTo(ChaseCamera& camera) const {
  camera.distance = distance;
  camera.height = height;
  applyViewPointsTo(camera);
}

void CameraConfiguration::applyViewPointsTo(ChaseCamera& camera) const {
  camera.driverView = driverView;
  camera.bonnetView = bonnetView;
}

}  // namespace wh::vehicle
