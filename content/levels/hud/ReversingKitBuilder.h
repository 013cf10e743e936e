#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The reversing and parking kit: its HUD buttons (rear view, top view), meter and beeper, its cameras and path
/// guides, and its two stored switches on the pause dialog. Needs the HUD, the bay and the pause dialog.
void buildReversingKit(LevelBuild& b);

}  // namespace wh
