#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// A distance gauge: every frame, how far the vehicle is from `distanceB`.
class distanceChecker : public Component {
 public:
  ObjectRef distanceB;
  float distanceIs = 0;
  Ref<Image> safe_L_empty;
  float fill_value = 0.01f;
  ObjectRef player;

  distanceChecker();
  void Start() override;
  void Update() override;
  void assignObjects();
};

}  // namespace wh
