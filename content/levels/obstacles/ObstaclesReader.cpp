/*
 * Reads the optional list into boxes, kept in file order and each read under its own indexed path;
 * without a list the result is empty.
 */
#include "content/levels/obstacles/ObstaclesReader.h"

#include <nlohmann/json.hpp>

namespace wh {

std::vector<BoxSpec> readObstacles(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<BoxSpec> obstacles;
  const auto* found = r.list(doc, "obstacles", "", 0, kMaxObstacles);
  if (!found) return obstacles;
  const auto& list = *found;
  for (size_t i = 0; i < list.size(); ++i)
    obstacles.push_back(r.box(list[i], LevelReader::at("obstacles", i), {1, 1, 1}));
  return obstacles;
}

}  // namespace wh
