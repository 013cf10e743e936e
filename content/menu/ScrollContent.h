#pragma once
// The scrolled content of a list: its UI elements are laid out relative to the content object, so moving the
// object along X (a tween, a drag) scrolls every element inside it.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UI.h"

namespace wh {

/// Offsets the rectangles of the UI elements below its object by the object's world X.
class ScrollContent : public Component {
 public:
  /// Takes the elements' rectangles as laid out at the content's current X, unless they were taken before.
  void Start() override;
  /// Moves the rectangles along with the content.
  void LateUpdate() override;
  /// Elements added after the content started (rectangles at the content's current X).
  void rememberLayout();

 private:
  struct Placed {
    Ref<UIElement> element;
    float baseX;
  };
  void place();
  std::vector<Placed> placed_;
};

}  // namespace wh
