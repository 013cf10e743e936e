#pragma once
// The accessibility settings: the game's own stored keys, beside the catalogue, and what each stored value means.
// Every default (a key never written) is today's look and behaviour.
#include <array>

namespace wh {

class Store;

namespace access {

/// Text size in percent: 100 (absent), 125 or 150.
inline constexpr const char* kTextSizeKey = "Access.TextSize";
/// Marker colours: 0 (absent) the usual ones, 1 a palette that stays distinct for colour-blind players, with a
/// shape of its own on every marker kind.
inline constexpr const char* kPaletteKey = "Access.Palette";
/// Camera shake: 0 (absent) on, 1 off.
inline constexpr const char* kNoShakeKey = "Access.NoShake";
/// Captions for the spoken instructions and the sounds that carry meaning: 0 (absent) off, 1 on.
inline constexpr const char* kCaptionsKey = "Access.Captions";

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
