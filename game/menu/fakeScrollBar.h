#pragma once
#include "engine/Component.h"

namespace wh {

/// Gives the scrollbar on its object a small, fixed handle (0.05 of the track) when the object is created.
class fakeScrollBar : public Component {
 public:
  static constexpr float kHandleSize = 0.05f;
  void Awake() override;
};

}  // namespace wh
