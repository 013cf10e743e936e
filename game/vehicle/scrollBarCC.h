#pragma once
// The on-screen gear lever: a three-step scrollbar whose handle colour shows the position, and which puts the
// vehicle in gear position 1 one second after the level starts.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class Scrollbar;
class Image;
namespace vehicle {
class GearButton;
}

class scrollBarCC : public Component {
 public:
  Color color1{1, 1, 1, 1};  // handle at 1.0
  Color color2{1, 0, 0, 1};  // handle at 0.5
  Color color3{0, 1, 0, 1};  // handle at 0
  Ref<Scrollbar> gearScrollBar;
  Ref<Image> gearSlider;
  int32_t option = 0;
  Ref<vehicle::GearButton> parentScript;

  /// Binds "colorChange", "invokeGearBox" and "reinvokeGearBox".
  scrollBarCC();
  void Start() override;

  void colorChange();
  void invokeGearBox();
  void reinvokeGearBox();

  /// True while invokeGearBox moves the lever itself: a scene link from the lever's value changes to the gear
  /// button checks it, so that only the player's moves change gear.
  bool engagingGear() const { return engaging_; }

 private:
  bool engaging_ = false;
};

}  // namespace wh
