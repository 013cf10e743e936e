#pragma once
// The looks of a showroom vehicle, built from its physics plan so that every part sits where the physics has
// it: cab, glass, chassis, load bed or bus shell, lamps, and the door leaves as their own meshes.
#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "packages/vehicle/TruckBuilder.h"

namespace wh::models {

/// How the vehicle's load area looks.
enum class BodyStyle {
  StakeBed,     ///< flat deck with stake sides and rails
  DropSide,     ///< deck with low solid sides and a tall headboard rack
  Tipper,       ///< open tipper box
  SafariFrame,  ///< deck with low sides under roll hoops
  Tractor,      ///< a semi-tractor: catwalk and fifth wheel, the load rides on the trailer
  Bus,          ///< one long shell with a window band and doors
};

/// A mesh and where its object sits in the vehicle's (or trailer's) space; the mesh is in the object's space.
struct PlacedMesh {
  std::string name;
  Vec3 at{0, 0, 0};
  MeshRef mesh;
};

/// Everything the vehicle template puts on its objects.
struct VehicleModel {
  PlacedMesh cab;                 ///< painted shell, bumper, grille, lamp housings, mirrors (object "Cab")
  PlacedMesh windows;             ///< all glass, one mesh (object "Windows", whose material the cab view swaps)
  PlacedMesh chassis;             ///< rails, axles, tanks, mudguards, rear bumper, tail lamps
  PlacedMesh bed;                 ///< load area in the cargo colour (object "Bed")
  std::vector<PlacedMesh> doors;  ///< separate door leaves, hinged at their object's origin (bus)
  Vec3 headLamp[2];               ///< left, right lamp centres
  Vec3 indicator[2];              ///< left, right indicator centres
  Vec3 wiper[2];                  ///< left, right wiper centres
  MeshRef headLampMesh;           ///< a lit lens, centred, for the "Lamp" objects
  MeshRef indicatorMesh;          ///< a lit lens, centred, for the "Indicator" objects
  Vec3 cargoAt{0, 0, 0};          ///< where a cage stands (its centre) when the load rides on the vehicle itself
  /// Bus only: the shell split into the parts a paint shop colours one by one (body, roof, stripe, front,
  /// rear), each tinted by its own material; `cab` is the same shell in its own colours.
  std::vector<PlacedMesh> paintParts;
};

/// Builds the looks of `plan` in `style`; `key` names the meshes. Meshes are built once per key and shared.
const VehicleModel& vehicleModel(const std::string& key, BodyStyle style, const vehicle::TruckSpec& plan);

/// The trailer's looks in trailer space: deck, stakes, bulkhead, landing legs, mudguards, lamps, and its two
/// rear gate leaves as separate meshes.
struct TrailerModel {
  PlacedMesh shell;
  std::vector<PlacedMesh> doors;
  Vec3 cargoAt{0, 0, 0};
};
/// Builds the trailer of `desc` once per key.
const TrailerModel& trailerModel(const std::string& key, const vehicle::TrailerSpec& desc);

}  // namespace wh::models
