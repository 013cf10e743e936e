/*
 * Setters force input into range before storing it; the slider and scrollbar then notify listeners
 * only if the stored value changed.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace wh {

float UIElement::roll() const { return gameObject().transform().eulerAngles().z; }

void Image::setFillAmount(float f) { fill_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.invoke();
  return true;
}

float Slider::clampValue(float v) const {
  if (std::isnan(v)) v = minValue;
  // Ordering the bounds keeps std::clamp defined when minValue exceeds maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  const float c = clampValue(v);
  if (c == value_) return;
  // Stored before notifying, so a listener that sets the same value again returns early instead of
  // recursing.
  value_ = c;
  onValueChanged.invoke(value_);
}

void Scrollbar::setValue(float v) {
  if (std::isnan(v)) v = 0;
  float c = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    const float steps = static_cast<float>(numberOfSteps - 1);
    // Five steps make four intervals: 0.3 becomes 1.2, rounds to 1, gives 0.25.
    c = std::round(c * steps) / steps;
  }
  if (c == value_) return;
  value_ = c;
  onValueChanged.invoke(value_);
}

}  // namespace wh
