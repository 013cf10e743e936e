#pragma once
// The bus's roof rack: a railed frame on the roof that luggage rides on. The rails are solid parts of the bus's
// body, so a bag slid by braking or a bend stops against them; the level hangs its spawn points and its drop and
// return volumes on the rack object, in the rack's own space.
#include "engine/Engine.h"

namespace wh {

/// The rack's size, in the rack object's space (its origin on the roof, at the middle of the frame).
struct RackSize {
  float width = 2.1f;       ///< between the side rails' inner faces
  float length = 6.0f;      ///< between the end rails' inner faces
  float railHeight = 0.3f;  ///< above the roof
};

/// The rack object's name on every vehicle that has one.
inline constexpr const char* kLuggageRackName = "LuggageRack";

/// Builds the rack under `root` with its floor on the roof at `roofY` (vehicle space), centred on `centreZ`.
Object& buildLuggageRack(Engine& e, Object& root, float roofY, float centreZ, const RackSize& size = {});

}  // namespace wh
