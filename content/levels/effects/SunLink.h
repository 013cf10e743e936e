#pragma once
// Hands a level's sun tilt the environment scene's sun once that scene has loaded (it loads a frame after the
// level, when the level controller asks for it).
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class DayToNight;

/// Waits for the object named "Sun", then gives it to the tilt and switches the tilt on.
class SunLink : public Component {
 public:
  Ref<DayToNight> tilt;
  void Update() override;
};

}  // namespace wh
