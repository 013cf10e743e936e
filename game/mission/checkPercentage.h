#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// A clearance gauge: the share of a group's children gone since the level started, as "NN%".
class checkPercentage : public Component {
 public:
  ObjectRef cultivationObject;
  Ref<Text> percentageText;

  void Start() override;
  void Update() override;

 private:
  std::vector<ObjectRef> cultivationChilds;
  float totalChild = 0;
  float remainingChild = 0;
  int percentage = 0;
};

}  // namespace wh
