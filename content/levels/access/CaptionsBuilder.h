#pragma once
// The level's caption line: a short text near the bottom of the screen, between the steering buttons and the
// pedals, for the spoken instructions and the sounds that carry meaning. Hidden unless captions are on.
#include "content/levels/LevelBuild.h"

namespace wh {

/// Places the caption board; it reads the objective panel the dialogs builder made.
void buildCaptions(LevelBuild& b);

}  // namespace wh
