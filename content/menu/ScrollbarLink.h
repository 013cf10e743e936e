#pragma once
// A list's scrollbar that scrolls it: dragging the handle moves the list, and the handle follows the list however
// else it moved (a finger on the list, the wheel, a focus on a hidden entry).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"

namespace wh {

/// Sits on the scrollbar's object; the bar's value 0 is the list's start, 1 its end.
class ScrollbarLink : public Component {
 public:
  Ref<ScrollView> view;
  /// Takes the bar's changes from the player.
  void Start() override;
  /// Puts the handle where the list is, after the frame's scrolling.
  void LateUpdate() override;
};

}  // namespace wh
