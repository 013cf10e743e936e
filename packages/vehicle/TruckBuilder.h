#pragma once
// Builds a drivable truck object tree for the vehicle templates:
//   root "<name>" (tag "Player"): Rigidbody, CarController, CameraConfiguration
//     "Body"       box collider (tag "Player")
//     "COM"        centre-of-mass marker
//     "Wheel ..."  one object per wheel
//     "DriverView", "BonnetView"  camera points
//     "Trailer" (tag "Trailer", optional): Rigidbody, Trailer
//       "TrailerBody" box collider (tag "Trailer"), "TrailerCOM", "Trailer Wheel ..."
// Positions are in the truck's local space with the wheel centres at y = 0; the root stands on ground at
// y = -(wheel radius) when placed at height 0 plus that radius.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WheelRig.h"

namespace wh {
class Engine;
class Object;
}  // namespace wh

namespace wh::vehicle {

/// One wheel of a truck or trailer to build.
struct WheelSpec {
  std::string name;
  Vec3 position{0, 0, 0};  ///< wheel centre at rest
  float radius = 0.5f;
  bool steer = false, drive = false, handbrake = false;
};

/// A semi-trailer behind the truck.
struct TrailerSpec {
  float mass = 6000;
  Vec3 bodySize{2.5f, 1.6f, 10.0f};
  Vec3 bodyCenter{0, 1.35f, 0};       ///< trailer-local
  Vec3 centerOfMass{0, 0.9f, -1.0f};  ///< trailer-local
  Vec3 kingpin{0, 0.75f, 4.2f};       ///< trailer-local point that sits on the truck's fifth wheel
  std::vector<WheelSpec> wheels{{"Trailer Wheel RL1", {-1.0f, 0, -2.6f}, 0.5f, false, false, false},
                                {"Trailer Wheel RR1", {1.0f, 0, -2.6f}, 0.5f, false, false, false},
                                {"Trailer Wheel RL2", {-1.0f, 0, -3.9f}, 0.5f, false, false, false},
                                {"Trailer Wheel RR2", {1.0f, 0, -3.9f}, 0.5f, false, false, false}};
  Suspension suspension{0.3f, 30, 0.3f, 0.5f, 0.25f, 4, 1.2f, 0.1f};
  float maxYaw = 80, maxPitch = 20, maxRoll = 6;
  float brakeForce = 36000;
};

/// What buildTruck makes.
struct TruckSpec {
  std::string name = "Truck";
  std::string tag = "Player";
  float mass = 8000;
  Vec3 bodySize{2.5f, 1.8f, 6.4f};
  Vec3 bodyCenter{0, 1.0f, 0.4f};
  /// Centre-of-mass marker: low, near the axles, so a full-lock turn does not roll the truck.
  Vec3 centerOfMass{0, 0.25f, 0.2f};
  std::vector<WheelSpec> wheels{{"Wheel FL", {-1.05f, 0, 2.3f}, 0.5f, true, false, false},
                                {"Wheel FR", {1.05f, 0, 2.3f}, 0.5f, true, false, false},
                                {"Wheel RL1", {-1.05f, 0, -1.0f}, 0.5f, false, true, true},
                                {"Wheel RR1", {1.05f, 0, -1.0f}, 0.5f, false, true, true},
                                {"Wheel RL2", {-1.05f, 0, -2.3f}, 0.5f, false, true, true},
                                {"Wheel RR2", {1.05f, 0, -2.3f}, 0.5f, false, true, true}};
  Suspension suspension;
  Drivetrain drivetrain;
  Steering steering;
  Vec3 driverView{-0.55f, 2.3f, 2.4f};
  Vec3 bonnetView{0, 2.0f, 3.4f};
  float cameraDistance = 12;
  float cameraHeight = 4.5f;
  /// Truck-local fifth wheel, where a trailer's kingpin sits.
  Vec3 fifthWheel{0, 0.95f, -1.6f};
  std::optional<TrailerSpec> trailer;
  /// Drive from the on-screen controls (the player's vehicle).
  bool readControls = true;
};

/// Builds the truck tree at the origin; returns the root. Use it in a vehicle template and place the copy.
Object& buildTruck(Engine& engine, const TruckSpec& plan);

}  // namespace wh::vehicle
