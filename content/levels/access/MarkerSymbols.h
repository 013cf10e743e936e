#pragma once
// One shape per kind of level marker, so no marker is told from another by its colour alone: a hoop over a
// checkpoint, a chevron over the bay, a downward cone for the objective projector, an arrow for the guide
// arrows, a diamond over a hold zone, a disc sign at a bus stop, a cross over a release point.
#include "engine/Mesh.h"
#include "game/access/MarkerPalette.h"

namespace wh {

/// The shape of `kind`, about two metres across, centred on its own origin, coloured by the material (tinted)
/// and glowing; built once per kind and shared.
MeshRef markerSymbol(access::MarkerKind kind);

}  // namespace wh
