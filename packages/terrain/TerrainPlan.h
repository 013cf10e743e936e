#pragma once
// What a terrain is generated from: its size, a seed, the relief, the hills round the edge and the places that
// must stay flat (roads, water beds, yards).
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace wh::terrain {

/// A road cut into the terrain: a strip between two X/Z points, flat at `height`, with sloped shoulders.
struct RoadCut {
  Vec2 from{0, 0}, to{0, 0};
  float width = 8;      ///< flat width in metres
  float shoulder = 12;  ///< metres over which the ground blends back into the relief
  float height = 0;     ///< level of the flat strip
  bool operator==(const RoadCut&) const = default;
};

/// A flat rectangle (an arena, a yard, a river bed), axis-aligned in X/Z.
struct FlatArea {
  Vec2 min{0, 0}, max{0, 0};
  float height = 0;
  float shoulder = 10;
  bool operator==(const FlatArea&) const = default;
};

/// The inputs of one terrain.
struct TerrainSpec {
  uint64_t seed = 1;
  int resolution = 257;     ///< samples per side
  float cellSize = 4;       ///< metres between samples
  float relief = 4;         ///< height of the rolling ground, metres
  float reliefScale = 140;  ///< metres across one rise of the rolling ground
  float edgeHeight = 60;    ///< height of the hills at the world's edge
  float edgeWidth = 160;    ///< metres over which they rise
  std::vector<RoadCut> roads;
  std::vector<FlatArea> flats;
  bool operator==(const TerrainSpec&) const = default;
};

}  // namespace wh::terrain
