#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// A rockslide: the vehicle driving in lets three held stones fall.
class triggerStone : public Component {
 public:
  std::vector<ObjectRef> SnowStone;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
