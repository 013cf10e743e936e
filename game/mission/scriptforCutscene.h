#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

namespace cutscene {
class Cutscene;
}

/// A spot that plays a cutscene while the vehicle drives in and another as it leaves.
class scriptforCutscene : public Component {
 public:
  Ref<cutscene::Cutscene> cutscene;
  Ref<cutscene::Cutscene> close;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wh
