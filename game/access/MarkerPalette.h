#pragma once
// The colours of the level's markers. The usual palette is the game's look; the safe palette keeps every kind of
// marker apart for players with protanopia, deuteranopia or tritanopia (each kind also has a shape of its own).
#include <array>

#include "engine/Math.h"

namespace wh::access {

/// What a marker points out.
enum class MarkerKind { Checkpoint, Bay, Projector, GuideArrow, HoldZone, BusStop, Release };

/// Every kind, in declaration order.
inline constexpr std::array<MarkerKind, 7> kMarkerKinds{
    MarkerKind::Checkpoint, MarkerKind::Bay,     MarkerKind::Projector, MarkerKind::GuideArrow,
    MarkerKind::HoldZone,   MarkerKind::BusStop, MarkerKind::Release};

/// The marker's colour (opaque) in the usual palette or, with `safe`, in the colour-blind-safe one.
Color markerColor(MarkerKind kind, bool safe);
/// A short name for logs and test messages.
const char* markerName(MarkerKind kind);

}  // namespace wh::access
