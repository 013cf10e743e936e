#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// The checkpoint chain: its gates in order and its direction.
struct CheckpointsSpec {
  bool reverse = false;          ///< the chain runs from the last point to the first
  std::vector<BoxSpec> points;   ///< at least one gate
  std::vector<BoxSpec> markers;  ///< free-standing markers, apart from the chain: touched, they go
};

/// Most gates a checkpoint chain may have.
inline constexpr size_t kMaxCheckpoints = 64;
/// Most free-standing markers a level may have.
inline constexpr size_t kMaxMarkers = 64;

/// Reads `checkpoints` (required, with 1 to kMaxCheckpoints points).
CheckpointsSpec readCheckpoints(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
