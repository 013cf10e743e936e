#pragma once
// A stretch of the canvas where a finger's drag moves something in the scene instead of a control (the showroom's
// vehicle turned by hand). It draws nothing; controls and panels drawn over it keep their taps.
#include "engine/ui/UI.h"

namespace wh {

/// Takes a pointer's press like a control; while that pointer stays down, its movement feeds the input's
/// "Mouse X" and "Mouse Y" axes (see Input::addDragMotion).
class DragArea : public UIElement {
 public:
  /// Called by the pointer that went down on it: it moved by `delta` canvas pixels.
  void dragBy(Vec2 delta);
};

}  // namespace wh
