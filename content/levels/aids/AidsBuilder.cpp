/*
 * Copies the level's roads into one driving-aid object and gives it a callback to find the car.
 */
#include "content/levels/aids/AidsBuilder.h"

#include "game/vehicle/DrivingAssist.h"

namespace wh {

void buildDrivingAids(LevelBuild& b) {
  auto& aids = b.e.createObject("DrivingAids").addComponent<DrivingAssist>();
  for (const RoadSpec& r : b.level.roads) aids.roads.push_back({r.from, r.to, r.width});
  // Looks the car up at each call; null without a controller.
  aids.locate = [g = b.g]() -> vehicle::CarController* {
    const GameControllerScript* gc = g.get();
    return gc ? gc->carController.get() : nullptr;
  };
}

}  // namespace wh
