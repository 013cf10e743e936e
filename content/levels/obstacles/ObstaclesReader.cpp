#include "content/levels/obstacles/ObstaclesReader.h"

#include <nlohmann/json.hpp>

namespace wh {

std::vector<BoxSpec> readObstacles(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<BoxSpec> obstacles;
  if (!doc.contains("obstacles")) return obstacles;
  const auto& list = doc["obstacles"];
  if (!list.is_array()) r.fail("obstacles", "expected a list");
  for (size_t i = 0; i < list.size(); ++i) obstacles.push_back(r.box(list[i], LevelReader::at("obstacles", i), {1, 1, 1}));
  return obstacles;
}

}  // namespace wh
