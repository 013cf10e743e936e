#include "content/levels/water/WaterBuilder.h"

#include <cmath>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/models/SceneryModels.h"
#include "game/play/waterCollision.h"

namespace wh {

namespace {
constexpr float kWaveCell = 2.5f;  // metres: fine enough for the renderer's swell to move the grid smoothly

// A lake the dressing already draws over this volume (the same area, turned the same way): one surface is enough,
// two would flicker and double the wave pass.
bool drawnByDressing(const LevelData& L, const WaterVolumeSpec& w) {
  for (const WaterSpec& lake : L.scenery.water)
    if (std::fabs(lake.x - w.position.x) < 1 && std::fabs(lake.z - w.position.z) < 1 &&
        std::fabs(lake.width - w.size.x) < 1 && std::fabs(lake.length - w.size.z) < 1 &&
        std::fabs(std::remainder(lake.yaw - w.yaw, 360.0f)) < 1)
      return true;
  return false;
}
}  // namespace

void buildWater(LevelBuild& b) {
  const MaterialRef surface = material("water", {0.16f, 0.38f, 0.62f, 0.8f});
  surface->texture = "water";
  for (size_t i = 0; i < b.level.water.size(); ++i) {
    const WaterVolumeSpec& w = b.level.water[i];
    Object& vol = levelTrigger(b.e, nullptr, "Water " + std::to_string(i + 1), w.position, w.size, w.yaw);
    vol.addComponent<waterCollision>().gameManagerScript = b.g;
    if (drawnByDressing(b.level, w)) continue;
    // The ground under water is kept level at 0, so the surface lies just above it, whatever the volume's depth.
    Object& top = b.e.createObject("Surface", &vol);
    top.transform().setLocalPosition({0, 0.06f - w.position.y, 0});
    auto& r = top.addComponent<Renderer>();
    r.mesh = models::waterMesh({w.size.x, w.size.z}, kWaveCell);
    r.material = surface;
  }
}

}  // namespace wh
