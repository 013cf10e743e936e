#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class FinalDestination;

/// One counter volume inside the bay: counts "Player" bodies into the bays' shared contact count.
class parkingCounter : public Component {
 public:
  Ref<FinalDestination> parentScript;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wh
