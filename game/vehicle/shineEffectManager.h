#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// The list of shine effects of a scene; it does nothing by itself.
class shineEffectManager : public Component {
 public:
  std::vector<ObjectRef> shineObjects;
};

}  // namespace wh
