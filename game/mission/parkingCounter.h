#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class FinalDestination;

/// One counter volume inside the bay: counts "Player" bodies into the bays' shared contact count.
class parkingCounter : public Component {
 public:
  Ref<FinalDestination> parentScript;
  /// "Player" bodies inside this counter, counted as the shared count counts them (set back to 0 with it).
  int contacts = 0;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wh
