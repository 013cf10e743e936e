#pragma once
#include "engine/Component.h"

namespace wh {

/// Developer key P: runs the "Traffic" clock backwards.
class TimeControl : public Component {
 public:
  void Update() override;
};

}  // namespace wh
