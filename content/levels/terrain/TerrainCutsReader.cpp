/*
 * Reads the level's flat rectangles and gathers roads, water and flats as cuts in a terrain spec.
 * Cuts are appended, so several levels can add to the same spec in turn.
 */
#include "content/levels/terrain/TerrainCutsReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/levels/LevelData.h"

namespace wh {

std::vector<FlatSpec> readFlats(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<FlatSpec> flats;
  if (!doc.contains("flats")) return flats;
  const auto& list = doc["flats"];
  if (!list.is_array()) r.fail("flats", "expected a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string p = LevelReader::at("flats", i);
    FlatSpec f{r.vec2(r.need(list[i], "min", p), p + ".min"), r.vec2(r.need(list[i], "max", p), p + ".max")};
    // Equal edges fail too: min [0, 0] with max [10, 0] has no depth.
    if (f.max.x <= f.min.x || f.max.y <= f.min.y) r.fail(p, "max must lie beyond min");
    flats.push_back(f);
  }
  return flats;
}

void addTerrainCuts(const LevelData& level, terrain::TerrainSpec& desc) {
  for (const RoadSpec& rd : level.roads) desc.roads.push_back({rd.from, rd.to, rd.width, 12, 0});
  // Water lies on level ground: its bounds on the ground (a turned volume by its turned corners).
  for (const BoxSpec& w : level.water) {
    const float a = glm::radians(w.yaw);
    // Half extents of the axis-aligned rectangle around the turned box. A 10 by 20 box gives (5,
    // 10) at yaw 0, (10, 5) at 90 and about (10.6, 10.6) at 45.
    const Vec2 ex(std::abs(std::cos(a)) * w.size.x / 2 + std::abs(std::sin(a)) * w.size.z / 2,
                  std::abs(std::sin(a)) * w.size.x / 2 + std::abs(std::cos(a)) * w.size.z / 2);
    const Vec2 c(w.position.x, w.position.z);
    desc.flats.push_back({c - ex, c + ex, 0, 8});
  }
  for (const FlatSpec& f : level.flats) desc.flats.push_back({f.min, f.max, 0, 10});
}

}  // namespace wh
