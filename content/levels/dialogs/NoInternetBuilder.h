#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The notice shown when an ad or link needs a connection there is not.
void buildNoInternetNotice(LevelBuild& b);

}  // namespace wh
