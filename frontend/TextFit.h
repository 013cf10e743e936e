#pragma once
// Lays a UI text out in its control's rectangle at a larger text size: the largest size from the enlarged one
// down to the text's own at which the text, wrapped at spaces (and between CJK characters), fits the rectangle.
// Right-to-left texts arrive shaped in visual order, so their lines are filled from the right-hand end.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UI.h"

namespace wh::frontend {

/// Width of a one-line text at a font size (both in canvas pixels).
using MeasureText = std::function<float(float size, std::string_view line)>;

/// A text as it will be drawn: its size and lines, each centred in the rectangle.
struct FittedText {
  float size = 0;                  ///< font size in canvas pixels
  std::vector<std::string> lines;  ///< top to bottom, each in visual order
  float width = 0;                 ///< the widest line
  float height() const { return size * kLineSpacing * static_cast<float>(lines.size()); }
  /// Line pitch as a multiple of the font size.
  static constexpr float kLineSpacing = 1.15f;
};

/// Canvas pixels kept clear between a text and each side of its rectangle, so a caption never touches its
/// button's edges.
constexpr float kTextSideMargin = 4;

/// The part of a text's rectangle its lines may fill: the rectangle less the side margins.
UIRect textBox(const UIRect& rect);

/// How `text` is drawn in `rect` with font size `base` enlarged by `scale` (1 draws it as given, one line per
/// `\n`, broken at spaces only where a line is wider than the rectangle). A text that fits at no size from
/// `base * scale` down to `base` is laid out at the largest smaller size that fits (a long word shrinks rather
/// than run out of its button), or at `base` unwrapped when none does.
FittedText fitText(std::string_view text, const UIRect& rect, float base, float scale, const MeasureText& measure);

}  // namespace wh::frontend
