#pragma once
#include "engine/Component.h"

namespace wh {

/// The developer's traffic clock key (the "traffic clock" key consumer, on no player's control): runs the
/// "Traffic" clock backwards.
class TimeControl : public Component {
 public:
  void Update() override;
};

}  // namespace wh
