#pragma once
// The car controller of the vehicle-physics package: a Rigidbody driven on raycast wheels by the driver's
// buttons, tilt or steering wheel, with an automatic gearbox, a low gear and reverse, brakes, handbrake and a
// delayed engine start. Put it on the vehicle's root object next to its Rigidbody; the wheels and the
// centre-of-mass marker are child objects.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "packages/vehicle/VehicleInput.h"
#include "packages/vehicle/VehicleSettings.h"
#include "packages/vehicle/WheelRig.h"

namespace wh {
class Rigidbody;
}

namespace wh::vehicle {

/// Positions of the gear lever, as the dashboard gear button sets them.
enum class GearPosition : int {
  Low = 0,     ///< first gear held: gas drives forward slowly and strongly, brake only brakes
  Drive = 1,   ///< automatic: gas drives forward through the gears; brake at a standstill reverses
  Reverse = 2  ///< gas drives backwards, brake brakes
};

/// Engine, gearbox and brakes.
struct Drivetrain {
  float maxEngineForce = 16000;                           ///< newtons at the wheels in first gear
  std::vector<float> gearRatios{3.0f, 2.0f, 1.4f, 1.0f};  ///< forward gears, first (strongest) to top
  float reverseRatio = 3.0f;
  float maxSpeedKmh = 90;  ///< in top gear
  float maxReverseSpeedKmh = 20;
  float maxBrakeForce = 48000;       ///< newtons, all wheels together
  float handbrakeForce = 40000;      ///< newtons on the handbrake wheels
  float rollingResistance = 0.015f;  ///< fraction of the weight that resists rolling when not driven
  float upshiftAt = 0.92f;           ///< fraction of a gear's top speed at which the automatic changes up
  float downshiftAt = 0.55f;         ///< fraction of the lower gear's top speed at which it changes down
  float reverseDelay = 0.5f;         ///< seconds standing with the brake held before Drive backs up
  float idleRpm = 700;               ///< engine speed with the engine running and the vehicle standing
  float maxRpm = 2300;               ///< engine speed at a gear's top speed
};

/// Steering response.
struct Steering {
  float maxAngle = 35;        ///< degrees of the steered wheels when slow
  float highSpeedAngle = 10;  ///< degrees at top speed (less lock keeps a heavy vehicle upright)
  float speed = 2.0f;         ///< full locks per second while a steering button is held
  float returnSpeed = 3.0f;   ///< full locks per second back to straight
};

/// What driving aids ask of the controller each step; all neutral by default.
struct DriverAids {
  float speedCapKmh = 0;  ///< the gas stops pushing at this speed (0: no cap)
  float brake = 0;        ///< 0..1 braking asked for by an aid; it also holds back the gas forwards
  float steerNudge = 0;   ///< added to the steering target, -1..1
};

/// Drives a vehicle body. Set-up fields are read when the vehicle is first simulated; call rebuild() after
/// changing the wheels or the suspension later.
class CarController : public Component {
 public:
  /// Binds "startEngine" and "stopEngine" for buttons and timed calls.
  CarController();

  // Set-up.
  /// The wheels, each a child object at its centre.
  std::vector<Wheel> wheels;
  /// Centre-of-mass marker: its position relative to the vehicle is the body's centre of mass.
  ObjectRef centerOfMass;
  /// Springs and tyres.
  Suspension suspension;
  /// Engine, gears and brakes.
  Drivetrain drivetrain;
  /// Steering lock and speed.
  Steering steering;
  /// Which input steers (buttons, tilt or steering wheel).
  VehicleSettings settings;

  // Driving.
  /// Buttons held by code (autopilot, tests); combined with the on-screen controls when readControls.
  VehicleInput input;
  /// Also take the on-screen controls (the player's vehicle).
  bool readControls = true;
  /// Set by the game's driving aids; neutral unless one is on.
  DriverAids aids;
  /// Gas moves the vehicle only while the engine runs; brakes and steering always work.
  bool engineRunning = false;

  /// The engine runs `seconds` of game time after the returned routine starts (run it on any component with
  /// startRoutine; it stops with that component). Gas does nothing until then.
  Routine startEngineDelayed(double seconds = 1.0);
  /// Starts the engine at once.
  void startEngine() { engineRunning = true; }
  /// Stops the engine (the vehicle coasts).
  void stopEngine() { engineRunning = false; }

  /// Sets the gear lever: 0 Low, 1 Drive, 2 Reverse (out of range values are clamped).
  void setGearPosition(int position);
  /// The lever's position.
  GearPosition gearPosition() const { return position_; }
  /// Gear in use: -1 reverse, 0 neutral (engine off), 1 and up the forward gears.
  int gear() const { return gear_; }
  /// Driving backwards under power.
  bool reversing() const { return gear_ < 0 && throttle_ < 0; }

  /// Speed over the ground in km/h, whatever its direction.
  float speedKmh() const;
  /// Velocity along the vehicle's forward axis, m/s (negative when rolling backwards).
  float forwardSpeed() const;
  /// Steering input now, -1 (full left) to 1 (full right).
  float steerInput() const { return steer_; }
  /// Angle of the steered wheels now, degrees, positive to the right.
  float steerAngle() const { return steerAngle_; }
  /// Engine force applied this step as a fraction of the gear's force, negative in reverse.
  float throttle() const { return throttle_; }
  /// Brake applied this step, 0..1.
  float braking() const { return brake_; }
  /// Engine speed in revolutions per minute: 0 with the engine off, the idle speed standing, rising with the
  /// road speed through each gear and falling back at each change up.
  float engineRpm() const { return rpm_; }

  /// Wheels touching the ground now.
  int wheelsOnGround() const;
  /// Wheel `i` of `wheels` touches the ground.
  bool wheelOnGround(size_t i) const;
  /// The vehicle's Rigidbody (on the same object), or null.
  Rigidbody* body() const;
  /// Rebuilds the wheels at the next physics step.
  void rebuild() { rebuildPending_ = true; }

  /// Keeps the body awake and takes the centre of mass from the marker.
  void Start() override;
  /// Before each physics step: builds the wheels when needed and applies the driver's input.
  void FixedUpdate() override;
  /// Shows the wheels' travel, steering and spin on their objects.
  void LateUpdate() override;
  /// Takes the wheels out of the world.
  void OnDisable() override;
  /// Takes the wheels out of the world.
  void OnDestroy() override;

 private:
  mutable Rigidbody* body_ = nullptr;  // the object's Rigidbody once it has one (components go only with it)
  void takeCenterOfMass(Rigidbody& rb);
  void drive(btRaycastVehicle& v, Rigidbody& rb, float dt);
  void shiftAutomatic(float kmh);
  float gearTopSpeed(int forwardGear) const;
  float rpmFor(float kmh, float push) const;

  WheelRig rig_;
  GearPosition position_ = GearPosition::Drive;
  int gear_ = 0;
  float steer_ = 0, steerAngle_ = 0, throttle_ = 0, brake_ = 0, rpm_ = 0;
  float standing_ = 0;  // seconds below walking pace
  bool rebuildPending_ = false;
};

}  // namespace wh::vehicle
