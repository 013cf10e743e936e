/*
 * Takes the ground's edge length from the level document, or 800 when absent.
 */
#include "content/levels/ground/GroundReader.h"

#include <nlohmann/json.hpp>

namespace wh {

GroundSpec readGround(const LevelReader& r, const nlohmann::json& doc) {
  GroundSpec g;
  g.size = r.numberOr(doc, "groundSize", "", kDefaultGroundSize, 50, 5000);
  return g;
}

}  // namespace wh
