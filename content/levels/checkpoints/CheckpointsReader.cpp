/*
 * Reads the required `checkpoints` object, keeping the gates in file order; a reversed chain is
 * only flagged here, not reordered.
 */
#include "content/levels/checkpoints/CheckpointsReader.h"

#include <nlohmann/json.hpp>

namespace wh {

CheckpointsSpec readCheckpoints(const LevelReader& r, const nlohmann::json& doc) {
  CheckpointsSpec c;
  const auto& cps = r.need(doc, "checkpoints", "");
  c.reverse = r.boolOr(cps, "reverse", "checkpoints", false);
  const auto& pts = *r.list(cps, "points", "checkpoints", 1, kMaxCheckpoints);
  for (size_t i = 0; i < pts.size(); ++i)
    c.points.push_back(r.box(pts[i], LevelReader::at("checkpoints.points", i), {8, 4, 2}));
  // Markers may be left out or be an empty list, whereas `points` needs at least one entry.
  if (cps.contains("markers")) {
    const auto& ms = *r.list(cps, "markers", "checkpoints", 0, kMaxMarkers);
    for (size_t i = 0; i < ms.size(); ++i)
      c.markers.push_back(r.box(ms[i], LevelReader::at("checkpoints.markers", i), {1.5f, 2, 1.5f}));
  }
  return c;
}

}  // namespace wh
