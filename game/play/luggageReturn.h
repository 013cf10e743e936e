#pragma once
#include "engine/Component.h"

namespace wh {

/// On a return volume: a dropped item put back counts as in place again, and the side force comes on.
class luggageReturn : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
