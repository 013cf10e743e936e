/*
 * Reads the optional water boxes, with 10 by 2 by 10 as the default size; a missing key gives
 * none, and anything but a list fails.
 */
#include "content/levels/water/WaterReader.h"

#include <nlohmann/json.hpp>

namespace wh {

std::vector<WaterVolumeSpec> readWater(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<WaterVolumeSpec> water;
  if (!doc.contains("water")) return water;
  const auto& list = doc["water"];
  if (!list.is_array()) r.fail("water", "expected a list");
  for (size_t i = 0; i < list.size(); ++i) water.push_back(r.box(list[i], LevelReader::at("water", i), {10, 2, 10}));
  return water;
}

}  // namespace wh
