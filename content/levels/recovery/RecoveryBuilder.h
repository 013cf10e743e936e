#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The watch that puts a stranded vehicle back on the road at the last cleared gate. Needs the checkpoint chain.
void buildRecovery(LevelBuild& b);

}  // namespace wh
