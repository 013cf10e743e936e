#pragma once
// A list wider than its window on the canvas: a finger's drag, the mouse wheel or a focus moving onto a hidden
// entry slides the content object along X, within the content's length.
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// The window (`rect`) through which a horizontally scrolled content object shows. The content's own X is the
/// scroll position: 0 shows its start, `rect.w - contentWidth` its end. It draws nothing and takes no taps itself.
class ScrollView : public UIElement {
 public:
  /// The object moved along X (its elements follow it, e.g. through the menus' ScrollContent).
  ObjectRef content;
  /// Length of the content along X at scroll position 0, canvas pixels.
  float contentWidth = 0;

  /// The content's X now.
  float position() const;
  /// The lowest X (the content's end in view); 0 when all of it fits.
  float lowest() const;
  /// Moves the content by `dx` pixels, kept within 0 and `lowest()`.
  void scrollBy(float dx);
  /// Puts the content at X `x`, kept within 0 and `lowest()`.
  void scrollTo(float x);
  /// Scrolls just far enough for `r` (a rectangle at the current position) to lie inside the window.
  void reveal(const UIRect& r);
  /// True when `o` is the content object or lies under it.
  bool holds(const Object& o) const;
};

}  // namespace wh
