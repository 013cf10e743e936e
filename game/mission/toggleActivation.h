#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Blinking objects: shown at 0.2 s, then switched every `delay` seconds.
class toggleActivation : public Component {
 public:
  float delay = 1;
  std::vector<ObjectRef> obj;

  void Awake() override;
  void Start() override;
  void toggleActivate();

 private:
  bool toggler = false;
};

}  // namespace wh
