#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// The checkpoint chain: its gates in order and its direction.
struct CheckpointsSpec {
  bool reverse = false;          ///< the chain runs from the last point to the first
  std::vector<BoxSpec> points;   ///< at least one gate
};

/// Most gates a checkpoint chain may have.
inline constexpr size_t kMaxCheckpoints = 64;

/// Reads `checkpoints` (required, with 1 to kMaxCheckpoints points).
CheckpointsSpec readCheckpoints(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
