#pragma once
// The level's own gauges: how near the bay is, how many cubes are left.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

/// Everything in `gauges`.
struct GaugesSpec {
  /// The distance gauge to the bay: its scale (the gauge is empty at 1 / `distance` metres and beyond).
  std::optional<float> distance;
  /// The clearance gauges over the cube arena's two colours.
  bool clearance = false;
};

/// Reads `gauges` (optional).
GaugesSpec readGauges(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
