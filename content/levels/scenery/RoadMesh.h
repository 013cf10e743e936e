#pragma once
// The road network's looks from its layout: asphalt with gravel verges, kerbs, edge lines and dashed centre
// lines on roads wide enough for two lanes, and plain patches at the junctions.
#include <vector>

#include "content/levels/scenery/RoadLayout.h"
#include "engine/Mesh.h"

namespace wh::scenery {

/// Heights above the ground (m), stacked so nothing fights for the same depth.
inline constexpr float kVergeY = 0.028f, kRoadY = 0.035f, kMarkingY = 0.042f;
/// Colour of the lane markings (tests look for it).
inline constexpr Color kMarking{0.92f, 0.92f, 0.88f, 1};
/// Colour of the asphalt.
inline constexpr Color kAsphalt{0.2f, 0.2f, 0.22f, 1};

/// One mesh per chain (surface, verges, kerbs, markings), then one for all junction patches (if any).
std::vector<MeshRef> roadMeshes(const RoadLayout& layout);

}  // namespace wh::scenery
