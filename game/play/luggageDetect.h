#pragma once
#include "engine/Component.h"

namespace wh {

/// On a drop volume: an item on the vehicle ("Luggage") that falls into it counts as dropped.
class luggageDetect : public Component {
 public:
  /// Items currently dropped, for the whole run; 0 whenever a drop volume starts.
  static int luggageDropped;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
