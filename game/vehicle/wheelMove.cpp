#include "game/vehicle/wheelMove.h"

#include <cmath>

#include "engine/Engine.h"

namespace wh {

void wheelMove::Update() {
  // Wrapped in double precision: after hours of play the product is too large for a float angle.
  const double angle = std::fmod(engine().time().fixedTime * static_cast<double>(WheelSpeed), 360.0);
  for (size_t i = 0; i < 4 && i < Wheels.size(); ++i)
    Wheels[i]->transform().setLocalEulerAngles({static_cast<float>(angle), 0, 0});
}

}  // namespace wh
