#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Truck-to-animal hand-over of animal levels (here: the fade image shown when a level opens with the animal).
class scriptForGameobjects : public Component {
 public:
  ObjectRef fadeoutimage;

  scriptForGameobjects() { bindMethod("activeimage", [this] { activeimage(); }); }
  /// Shows the fade image.
  void activeimage() { fadeoutimage->setActive(true); }
};

}  // namespace wh
