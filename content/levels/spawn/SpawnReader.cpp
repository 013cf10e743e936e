/*
 * Reads the required start position and an optional yaw, which falls back to 0 and is limited to
 * ±360 degrees.
 */
#include "content/levels/spawn/SpawnReader.h"

#include <nlohmann/json.hpp>

namespace wh {

SpawnSpec readSpawn(const LevelReader& r, const nlohmann::json& doc) {
  const auto& spawn = r.need(doc, "spawn", "");
  SpawnSpec s;
  s.position = r.vec3(r.need(spawn, "position", "spawn"), "spawn.position");
  s.yaw = r.numberOr(spawn, "yaw", "spawn", 0, -360, 360);
  return s;
}

}  // namespace wh
