/*
 * Reads the road strips in file order, extending each entry's path with ".from" or ".to" so that a
 * message can name the exact field. Both ends are required, while the width falls back to 8.
 */
#include "content/levels/roads/RoadsReader.h"

#include <nlohmann/json.hpp>

namespace wh {

std::vector<RoadSpec> readRoads(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<RoadSpec> roads;
  const auto* found = r.list(doc, "roads", "", 0, kMaxRoads);
  if (!found) return roads;
  const auto& list = *found;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string p = LevelReader::at("roads", i);
    const auto& rd = list[i];
    RoadSpec s;
    s.from = r.vec2(r.need(rd, "from", p), p + ".from");
    s.to = r.vec2(r.need(rd, "to", p), p + ".to");
    s.width = r.numberOr(rd, "width", p, 8, 2, 100);
    roads.push_back(s);
  }
  return roads;
}

}  // namespace wh
