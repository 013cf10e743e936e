#pragma once
// The pieces of a truck's looks, each in the truck's space (internal to content/models).
#include "content/models/VehicleModel.h"
#include "engine/mesh/MeshBuilder.h"

namespace wh::models {

/// Heights and lengths every truck part agrees on, taken from the physics plan.
struct TruckFrame {
  float width = 2.5f, halfWidth = 1.19f;
  float front = 3.6f, back = -2.8f;       ///< ends of the body collider
  float cabFront = 3.4f, cabRear = 1.4f;  ///< the cab's front face and back
  float cabTop = 2.5f, beltY = 1.5f;      ///< roof and window line
  float chassisTop = 0.62f, deckTop = 0.78f;
  float deckFront = 1.3f, deckBack = -2.75f;
  static TruckFrame of(const vehicle::TruckSpec& plan);
};

/// Painted shell, bumper, grille, lamp housings, mirrors and the style's extras.
void addCab(mesh::MeshBuilder& b, const TruckFrame& f, BodyStyle style);
/// Windscreen, side and rear windows.
void addCabGlass(mesh::MeshBuilder& b, const TruckFrame& f);
/// Rails, axles, springs, tank, mudguards, rear bumper and tail lamps.
void addChassis(mesh::MeshBuilder& b, const TruckFrame& f, const vehicle::TruckSpec& plan, BodyStyle style);
/// The load area of `style`.
void addBed(mesh::MeshBuilder& b, const TruckFrame& f, BodyStyle style);

/// The bus: shell, glass and door leaves (door meshes relative to their hinge).
void buildBus(VehicleModel& out, const std::string& key, const vehicle::TruckSpec& plan);

}  // namespace wh::models
