#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The objective markers every level has: a projector over each checkpoint and over the bay (shown with its
/// objective), bobbing guide arrows along the way, and the bay's bobbing parking marker.
void buildMarkers(LevelBuild& b);

}  // namespace wh
