/*
 * Reads the required checkpoints object, keeping the gates in file order even when reverse is set:
 * the flag is passed on and the list is not turned round.
 */
#include "content/levels/checkpoints/CheckpointsReader.h"

#include <nlohmann/json.hpp>

namespace wh {

CheckpointsSpec readCheckpoints(const LevelReader& r, const nlohmann::json& doc) {
  CheckpointsSpec c;
  const auto& cps = r.need(doc, "checkpoints", "");
  c.reverse = r.boolOr(cps, "reverse", "checkpoints", false);
  const auto& pts = *r.list(cps, "points", "checkpoints", 1, kMaxCheckpoints);
  for (size_t i = 0; i < pts.size(); ++i) c.points.push_back(r.box(pts[i], LevelReader::at("checkpoints.points", i), {8, 4, 2}));
  return c;
}

}  // namespace wh
