#pragma once
// The second menu's free-roam screen: the grand tour (level 21) and the bonus levels 16 to 20, over the level list.
#include "engine/Handle.h"

namespace wh {

class Engine;
class Object;
class MainMenuScript1;
class FreeRoamMenu;

/// The level the free-roam tile leads to.
inline constexpr int kFreeRoamLevel = 21;
/// The bonus levels listed beside it: past where progress stops, never opened by play.
inline constexpr int kFirstBonusLevel = 16;
inline constexpr int kLastBonusLevel = 20;

/// Builds the screen (hidden) under `levelScreen` and the `FreeRoamMenu` that opens it, on `levelScreen`.
FreeRoamMenu& buildFreeRoamScreen(Engine& e, Object& levelScreen, Ref<MainMenuScript1> menu);

}  // namespace wh
