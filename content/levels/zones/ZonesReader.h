#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// The collect-the-cubes challenge: four green and four blue cubes (a fifth of a colour is allowed, as scene
/// data may have it), all inside the arena; the last checkpoint opens the arena and the cubes open the bay.
struct CubeArenaSpec {
  std::vector<Vec3> green, blue;
  float size = 2.5f;
};

/// A cheering crowd and the volume that switches it.
struct CheeringSpec {
  BoxSpec volume;
  Vec3 crowd{0, 0, 0};
  bool on = false;
};

/// A volume that silences two crowds (indices into `cheering`).
struct CheeringOffSpec {
  BoxSpec volume;
  int first = 0, second = 0;
};

/// Objects that blink together.
struct BlinkSpec {
  float delay = 1;
  std::vector<Vec3> lights;
};

/// Three held stones and the volume that drops them.
struct RockslideSpec {
  BoxSpec volume;
  std::vector<Vec3> stones;
  float radius = 1.2f;
};

/// Bystanders who show near the vehicle.
struct PeopleSpec {
  Vec3 position{0, 0, 0};
  float distance = 40;
};

/// The four road animal groups with their volumes, and an optional volume that hides the fourth.
struct RoadAnimalsSpec {
  std::vector<BoxSpec> volumes;  ///< exactly four
  std::vector<Vec3> groups;      ///< exactly four
  std::optional<BoxSpec> off;
};

/// A zoo approach volume: "forest" or "city".
struct ZooApproachSpec {
  std::string kind = "forest";
  BoxSpec volume;
  float heading = 0;  ///< yaw of the reference cube
  float angleCheck = 90;
  Vec3 zoo{0, 0, 0};
  std::string tag = "Player";
};

/// Everything in `zones`.
struct ZonesSpec {
  std::optional<CubeArenaSpec> cubes;
  std::vector<CheeringSpec> cheering;
  std::vector<CheeringOffSpec> cheeringOff;
  std::vector<BlinkSpec> blink;
  std::vector<RockslideSpec> rockslides;
  std::vector<PeopleSpec> people;
  std::vector<BoxSpec> leaves, snowEnd, cutsceneSpots;
  /// For each cutscene spot, the welcome gateway its cutscenes raise and lower the flags of: where it stands
  /// (on the ground, across the road) and which way it faces.
  std::vector<Vec3> cutsceneGates;
  std::vector<float> cutsceneGateYaws;
  std::optional<RoadAnimalsSpec> roadAnimals;
  std::vector<ZooApproachSpec> zooApproach;
  std::optional<Vec3> lion;
};

/// Reads `zones` (optional).
ZonesSpec readZones(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
