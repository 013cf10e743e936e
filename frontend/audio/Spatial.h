#pragma once
// Where a sound is heard from: loudness by distance from the listener and left/right balance.
#include "engine/Math.h"

namespace wh::frontend::audio {

/// The ears: the camera the world is drawn from.
struct Listener {
  Vec3 position{0, 0, 0};
  Vec3 right{1, 0, 0};
};

/// A voice's loudness and balance (-1 all left, 0 centre, 1 all right).
struct Placement {
  float gain = 1;
  float pan = 0;
};

/// Beyond this many metres a positional sound is not heard at all.
inline constexpr float kMaxDistance = 500;

/// Places a source of `volume` at `position`. `spatialBlend` 0 is heard flat (music, clicks); 1 is fully
/// positional: full volume within `minDistance`, then falling as minDistance / distance, silent past
/// kMaxDistance.
Placement place(const Listener& ears, const Vec3& position, float volume, float minDistance, float spatialBlend);

}  // namespace wh::frontend::audio
