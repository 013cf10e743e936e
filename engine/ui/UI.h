#pragma once
// UI element models: texts, images, buttons, sliders and scrollbars. Layout is a rectangle in a
// 800 x 480 reference canvas; the frontend scales it to the window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wh {

/// Placement of a UI element in the reference canvas (pixels, origin top left).
struct UIRect {
  float x = 0, y = 0, w = 100, h = 30;
};

/// A named picture asset.
struct Sprite {
  std::string name;
};
using SpriteRef = std::shared_ptr<const Sprite>;
inline SpriteRef makeSprite(std::string name) { return std::make_shared<const Sprite>(Sprite{std::move(name)}); }
/// The picture the window draws as its shape instead of a plain rectangle: an arrow pointing up, filling the
/// image's rectangle (pictures are otherwise names only).
inline constexpr const char* kArrowSprite = "arrow";

/// The canvas's layers, bottom to top. Whatever their orders, an element on a higher layer is drawn over, and
/// takes taps before, every element of a lower one; `order` sorts within a layer. The window's pictures fit
/// between them: the rear-view inset lies under the HUD, the minimap's picture is drawn with it.
enum class UILayer {
  Hud,      ///< the driving screen and the menus' screens
  Tip,      ///< tutorial tips and the level's objective: over the HUD, hidden while a dialog is up
  Dialog,   ///< modal dialogs (controls, pause, level clear, game over, notices)
  Loading,  ///< the loading screen, over everything
};

/// Base of UI elements: a rectangle, a layer and a draw order within it.
class UIElement : public Component {
 public:
  UIRect rect;
  UILayer layer = UILayer::Hud;
  int order = 0;
  /// The element's turn in the screen's plane, about the middle of its rectangle: its object's world Euler z in
  /// degrees, 0 to 360, counter-clockwise as seen (a screen arrow's heading). Images are drawn turned by it.
  float roll() const;
};

/// A text label.
class Text : public UIElement {
 public:
  /// Where each line sits across the rectangle: centred, or against its left or right side (a value beside its
  /// unit).
  enum class Align { Centre, Left, Right };
  std::string text;
  Color color{1, 1, 1, 1};
  int fontSize = 18;
  Align align = Align::Centre;
};

/// An image with a colour, a sprite and a fill amount (radial/linear fill), clamped to 0..1.
class Image : public UIElement {
 public:
  Color color{1, 1, 1, 1};
  SpriteRef sprite;
  /// False for a picture only (a screen arrow over the view): taps pass through it to what lies beneath.
  bool raycastTarget = true;
  float fillAmount() const { return fill_; }
  void setFillAmount(float f);

 private:
  float fill_ = 1;
};

/// Listeners of a UI event.
template <class... A>
class UIEvent {
 public:
  void addListener(std::function<void(A...)> f) { listeners_.push_back(std::move(f)); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  /// Runs every listener (over a copy: a listener may add others).
  void invoke(A... a) const {
    auto copy = listeners_;
    for (auto& f : copy) f(a...);
  }

 private:
  std::vector<std::function<void(A...)>> listeners_;
};

/// A button: clicking runs its listeners when it is interactable and active.
class Button : public UIElement {
 public:
  bool interactable = true;
  /// Keys first focus this button of its dialog (resume, next level): the step forward, never one that throws
  /// the run away.
  bool focusFirst = false;
  UIEvent<> onClick;
  /// Runs when a finger taps the button while it is not interactable (a locked entry says why it is locked).
  UIEvent<> onLockedTap;
  /// A tap: false (and nothing runs) when the button is not interactable or not active and enabled.
  bool click();
};

/// A slider between minValue and maxValue; a changed value runs the listeners, as a user's move would.
class Slider : public UIElement {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  UIEvent<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = clampValue(v); }

 private:
  float clampValue(float v) const;
  float value_ = 0;
};

/// A control held down for as long as a pointer stays on it (a pedal, a steering button): a pointer that goes
/// down on its object presses it and lets go of it on release.
class HoldControl : public Component {
 public:
  /// Held down (true) or released (false).
  virtual void setPressed(bool pressed) = 0;
  /// The pointer holding it went down at, or has moved to, `p` (canvas pixels); a control that follows the
  /// finger (the steering wheel) turns with it, a pedal only cares that it is held.
  virtual void follow(Vec2 p) { (void)p; }
};

/// A scrollbar: value 0..1 (snapped to its steps when numberOfSteps > 1), listeners on change.
class Scrollbar : public UIElement {
 public:
  int numberOfSteps = 0;
  float size = 0.2f;
  bool interactable = true;
  UIEvent<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float v);

 private:
  float value_ = 0;
};

}  // namespace wh
