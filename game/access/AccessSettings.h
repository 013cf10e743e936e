#pragma once
// The accessibility settings ("Access.*" in game/PrefKeys.h) as the game uses them. Every default (a key never
// written) is today's look and behaviour.
#include <array>

namespace wh {

class Store;

namespace access {

/// The text sizes the screen offers, in percent, in the order its button steps through them.
inline constexpr std::array<int, 3> kTextSizes{100, 125, 150};

/// The stored text size as a factor (1, 1.25 or 1.5); anything else stored reads as 1.
float textScale(const Store& store);
/// True when markers take the colour-blind-safe palette and their shapes.
bool safeMarkers(const Store& store);
/// True unless the player switched camera shake off.
bool cameraShakes(const Store& store);
/// True when captions are on.
bool captionsOn(const Store& store);

}  // namespace access
}  // namespace wh
