#pragma once
// Settings of the vehicle-physics package that the game switches at run time: which input steers.

namespace wh::vehicle {

/// How the player steers a car controller; the level's control-type choice sets the two flags.
struct VehicleSettings {
  /// Steer by tilting the device (input axis "Tilt").
  bool useAccelerometerForSteering = false;
  /// Steer with the on-screen steering wheel (input axis "Wheel"); wins over tilt when both are set.
  bool steeringWheelControl = false;
  /// Axis value that gives full lock: tilt of 0.5 steers fully with sensitivity 2.
  float tiltSensitivity = 1.5f;
  float wheelSensitivity = 1.0f;
};

}  // namespace wh::vehicle
