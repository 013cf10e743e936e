#include "content/levels/ground/GroundBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "engine/physics/Collider.h"

namespace wh {

namespace {
// Tall and thick enough that a truck at full speed neither climbs nor tunnels through it in one 0.02 s step.
constexpr float kRimHeight = 3;
constexpr float kRimThickness = 4;
}  // namespace

void buildGround(LevelBuild& b) {
  const float half = b.level.ground.size / 2;
  const float off = half + kRimThickness / 2;
  const float len = b.level.ground.size + 2 * kRimThickness;
  const auto concrete = material("ground_rim", {0.55f, 0.55f, 0.52f, 1});
  Object& rim = b.e.createObject("GroundRim");
  struct Side {
    const char* name;
    Vec3 at, size;
  };
  for (const Side& s : {Side{"RimNorth", {0, kRimHeight / 2, off}, {len, kRimHeight, kRimThickness}},
                        Side{"RimSouth", {0, kRimHeight / 2, -off}, {len, kRimHeight, kRimThickness}},
                        Side{"RimEast", {off, kRimHeight / 2, 0}, {kRimThickness, kRimHeight, len}},
                        Side{"RimWest", {-off, kRimHeight / 2, 0}, {kRimThickness, kRimHeight, len}}}) {
    Object& wall = levelBox(b.e, &rim, s.name, s.at, s.size, 0, concrete);
    wall.addComponent<BoxCollider>(s.size);
  }
}

}  // namespace wh
