#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The destination: for a bay, the zone volume, five counter volumes, the sign, the markers and the parking bar
/// on the HUD; the other kinds are built by `buildDestinationVariant`. Sets `b.destination`; needs the HUD.
void buildDestination(LevelBuild& b);

/// The destination's zone object, inactive, with its trigger volume and floor marking; sets `b.destination`.
Object& destinationZone(LevelBuild& b);

/// A destination that is not a bay: a holding zone, a stop with an arrival cutscene, or a parking volume with the
/// bus's arrival scene.
void buildDestinationVariant(LevelBuild& b);

}  // namespace wh
