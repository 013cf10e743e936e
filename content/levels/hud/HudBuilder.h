#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The driving interface: the canvas, the clock, the engine and pause buttons, the minimap panel, lights, indicators,
/// horn, radio and the pedals. Sets `b.hud` and `b.map`.
void buildHud(LevelBuild& b);

}  // namespace wh
