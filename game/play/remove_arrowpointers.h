#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class subObjective;

/// Removes the guide arrows once the bus stop is done.
class remove_arrowpointers : public Component {
 public:
  ObjectRef arrows;
  Ref<subObjective> aro;
  void Update() override;
};

}  // namespace wh
