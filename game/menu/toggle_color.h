#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace wh {

/// A menu button's two-state look: an animator switch ("isChange") and a tint of the image on its object.
class toggle_color : public Component {
 public:
  Color color1{1, 1, 1, 1};
  Color color2{1, 1, 1, 1};
  bool changeColor = false;
  bool modifyColor = false;

  toggle_color();
  void color_change();
  void modify_color();
  void reset_color();
  void reset_anim();
};

}  // namespace wh
