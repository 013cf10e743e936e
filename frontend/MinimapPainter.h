#pragma once
// Draws the minimap's contents (map items and the player marker) over its background image.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UI.h"

struct ImDrawList;

namespace wh {
class Engine;
namespace minimap {
class MiniMap;
}
}  // namespace wh

namespace wh::frontend {

/// Where the map is drawn and what part of the world it shows.
struct MapFrame {
  UIRect rect;          ///< canvas pixels the map fills
  Vec2 centre{0, 0};    ///< world x/z at the rectangle's centre
  float heading = 0;    ///< degrees of yaw that point straight up on the map
  float mapSize = 120;  ///< world metres across the rectangle's width
};

/// The frame of `map` drawn in `image`: the image's rectangle, or the whole canvas when the map is full-screen.
MapFrame mapFrame(const minimap::MiniMap& map, const Image& image);

/// Canvas position of world x/z point `world` on the map; points beyond the map's range land outside its
/// rectangle. A map with no size puts everything at its centre.
Vec2 toMap(const MapFrame& frame, Vec2 world);

/// The picture of the ground under `map`: an OpenGL texture name, 0 for none (the map's own background shows).
using MapGround = std::function<unsigned(const minimap::MiniMap& map)>;

/// Each active minimap that carries an image, with its frame and its size in window pixels.
struct ShownMap {
  const minimap::MiniMap* map;
  MapFrame frame;
  int width, height;
};
std::vector<ShownMap> shownMaps(const Engine& engine, const CanvasMapping& mapping);

/// Draws every active minimap whose object carries an image: the ground seen from above (when `ground` gives
/// one), its shown items as dots and the player at its centre, clipped to the map.
void paintMinimaps(ImDrawList& list, const Engine& engine, const CanvasMapping& mapping, const MapGround& ground = {});

}  // namespace wh::frontend
