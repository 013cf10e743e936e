#pragma once
// Blinks a set of scene lamps on a fixed rhythm, independent of any vehicle.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class blinkidicator : public Component {
 public:
  bool indi = false;
  std::vector<ObjectRef> lights;

  blinkidicator();
  void Start() override;
  /// Flips the lamps; a repeating timed call.
  void blink();
};

}  // namespace wh
