#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// The checkpoint chain: its gates in order and its direction.
struct CheckpointsSpec {
  bool reverse = false;          ///< the chain runs from the last point to the first
  std::vector<BoxSpec> points;   ///< at least one gate
};

/// Reads `checkpoints` (required, with at least one point).
CheckpointsSpec readCheckpoints(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
