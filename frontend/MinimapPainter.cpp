#include "frontend/MinimapPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "packages/minimap/MiniMap.h"

namespace wh::frontend {

namespace {

constexpr float kItemRadius = 4;  // canvas pixels
constexpr float kPlayerSize = 7;  // canvas pixels from the marker's centre to its tip

ImU32 rgba(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

// `offset` turned clockwise on screen (canvas y points down) by `degrees`.
Vec2 turned(Vec2 offset, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

ImVec2 window(const CanvasMapping& m, Vec2 canvas) {
  const Vec2 w = m.toWindow(canvas);
  return {w.x, w.y};
}

void paintMap(ImDrawList& list, const Engine& engine, const CanvasMapping& m, const minimap::MiniMap& map,
              const Image& image, const MapGround& ground) {
  const MapFrame frame = mapFrame(map, image);
  const ImVec2 lo = window(m, {frame.rect.x, frame.rect.y});
  const ImVec2 hi = window(m, {frame.rect.x + frame.rect.w, frame.rect.y + frame.rect.h});
  // The corner map's background is its image, already drawn with the rest of the UI; full screen needs its own.
  if (map.isFullScreen()) list.AddRectFilled(lo, hi, rgba(image.color));
  list.PushClipRect(lo, hi, true);
  // The level from above, turned like the map: roads, the bay, water, whatever the scene draws.
  if (ground && frame.mapSize > 0 && std::isfinite(frame.mapSize))
    if (const unsigned texture = ground(map))
      list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), lo, hi, ImVec2(0, 1), ImVec2(1, 0),
                    rgba({1, 1, 1, std::clamp(image.color.a + 0.1f, 0.0f, 1.0f)}));
  if (frame.mapSize > 0 && std::isfinite(frame.mapSize))
    for (const minimap::MapItem* item : engine.findObjectsOfType<minimap::MapItem>()) {
      if (!item->shown()) continue;
      const Vec3 p = item->transform().position();
      list.AddCircleFilled(window(m, toMap(frame, {p.x, p.z})), kItemRadius * m.scale, rgba(item->color));
    }
  // The player points up on a map turned with it; on a fixed map it points where the target faces.
  float facing = 0;
  if (!map.rotateWithTarget)
    if (const Object* target = map.followTarget.get()) facing = target->transform().eulerAngles().y;
  const Vec2 c{frame.rect.x + frame.rect.w / 2, frame.rect.y + frame.rect.h / 2};
  const float k = kPlayerSize;
  if (map.playerIcon) {
    // A player icon (the animal's, while the player walks it) is drawn as a round marker: pictures are names only.
    list.AddCircleFilled(window(m, c), k * 0.9f * m.scale, IM_COL32(255, 150, 30, 255));
    list.AddCircle(window(m, c), k * 0.9f * m.scale, IM_COL32_WHITE, 0, 1.5f * m.scale);
  } else {
    list.AddTriangleFilled(window(m, c + turned({0, -k}, facing)), window(m, c + turned({k * 0.7f, k * 0.7f}, facing)),
                           window(m, c + turned({-k * 0.7f, k * 0.7f}, facing)), IM_COL32_WHITE);
  }
  list.PopClipRect();
}

}  // namespace

MapFrame mapFrame(const minimap::MiniMap& map, const Image& image) {
  MapFrame f;
  f.rect = map.isFullScreen() ? UIRect{0, 0, kCanvasWidth, kCanvasHeight} : image.rect;
  f.centre = map.centre();
  f.heading = map.heading();
  f.mapSize = map.mapSize;
  return f;
}

Vec2 toMap(const MapFrame& frame, Vec2 world) {
  const Vec2 mid{frame.rect.x + frame.rect.w / 2, frame.rect.y + frame.rect.h / 2};
  if (!(frame.mapSize > 0)) return mid;
  // Into the heading's own axes: ahead along the heading's forward, across along its right (yaw turns +Z to +X).
  const Vec2 d = world - frame.centre;
  const float h = glm::radians(frame.heading);
  const float ahead = d.x * std::sin(h) + d.y * std::cos(h);
  const float across = d.x * std::cos(h) - d.y * std::sin(h);
  const float pixelsPerMetre = frame.rect.w / frame.mapSize;
  return {mid.x + across * pixelsPerMetre, mid.y - ahead * pixelsPerMetre};
}

std::vector<ShownMap> shownMaps(const Engine& engine, const CanvasMapping& mapping) {
  std::vector<ShownMap> out;
  for (const minimap::MiniMap* map : engine.findObjectsOfType<minimap::MiniMap>()) {
    if (!map->enabled()) continue;
    const auto* image = map->gameObject().getComponent<Image>();
    if (!image || !image->enabled()) continue;
    const MapFrame f = mapFrame(*map, *image);
    out.push_back({map, f, static_cast<int>(f.rect.w * mapping.scale), static_cast<int>(f.rect.h * mapping.scale)});
  }
  return out;
}

void paintMinimaps(ImDrawList& list, const Engine& engine, const CanvasMapping& mapping, const MapGround& ground) {
  for (const minimap::MiniMap* map : engine.findObjectsOfType<minimap::MiniMap>()) {
    if (!map->enabled()) continue;
    const auto* image = map->gameObject().getComponent<Image>();
    if (image && image->enabled()) paintMap(list, engine, mapping, *map, *image, ground);
  }
}

}  // namespace wh::frontend
