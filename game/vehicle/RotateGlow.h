#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace wh {

/// Scrolls its renderer's texture diagonally: the glow seems to flow.
class RotateGlow : public Component {
 public:
  static constexpr bool displayOnly = true;
  MaterialRef mat;
  Vec2 rate{1, 1};
  Vec2 val{0, 0};

  void Start() override;
  void Update() override;
};

}  // namespace wh
