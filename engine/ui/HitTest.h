#pragma once
// Which UI elements are drawn, in what order, and which control a tap at a point of the canvas acts on. The
// window's mouse and touch, the headless program's scripts, the built-in driver and the tests all ask here, so
// a button a player cannot reach cannot be pressed by anyone else either.
#include <compare>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh {

class Engine;

/// Width and height of the reference canvas that UIRect is laid out in.
constexpr float kCanvasWidth = 800;
constexpr float kCanvasHeight = 480;

/// The reference canvas fitted into a window: one scale for both axes, centred (bars on the longer side).
struct CanvasMapping {
  float scale = 1;
  Vec2 offset{0, 0};

  /// The mapping for a window of this size in pixels.
  static CanvasMapping fit(float windowWidth, float windowHeight);
  /// A canvas point in window pixels.
  Vec2 toWindow(Vec2 canvas) const { return offset + canvas * scale; }
  /// A window pixel in canvas coordinates.
  Vec2 toCanvas(Vec2 window) const { return scale > 0 ? (window - offset) / scale : Vec2(0); }
};

/// True when `p` (canvas pixels) lies inside `r`.
bool contains(const UIRect& r, Vec2 p);
/// Where `p` (canvas pixels) lands when turned by `rollDegrees` about `middle`, as an element's roll turns it on
/// the screen (counter-clockwise for a positive roll, on a canvas whose y runs down).
Vec2 turnedOnScreen(Vec2 p, Vec2 middle, float rollDegrees);
/// True when `p` (canvas pixels) lies on `e` as drawn: inside its rectangle, turned by its roll about the middle.
bool covers(const UIElement& e, Vec2 p);
/// True when `p` lies on the reference canvas (a finger can reach it).
inline bool onCanvas(Vec2 p) { return p.x >= 0 && p.x < kCanvasWidth && p.y >= 0 && p.y < kCanvasHeight; }
/// The middle of `r`.
inline Vec2 centre(const UIRect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

/// Where an element is drawn: its layer first, then its order within the layer.
struct DrawOrder {
  UILayer layer = UILayer::Hud;
  int order = 0;
  auto operator<=>(const DrawOrder&) const = default;
};

/// The draw order an element really gets: its own layer and `order`, each raised to the highest of any UI
/// element on its ancestors. Whatever sits on a panel is drawn above the panel and on its layer, however the
/// two were numbered.
DrawOrder drawOrder(const UIElement& e);

/// A dialog: nothing under it is there for the player until it closes.
inline bool isModal(UILayer l) { return l >= UILayer::Dialog; }

/// The UI elements drawn this frame, back to front: enabled elements of active objects by `drawOrder`, equal
/// orders in creation order (objects, then components on one object), so a child follows its parent. While a
/// dialog or the loading screen is up the tips are not drawn: a lesson waits for the dialog instead of lying
/// half over or under it.
std::vector<UIElement*> drawnElements(const Engine& engine);

/// What a tap at a point meets.
struct Hit {
  /// The top-most element that takes the tap: a control, or a visible image (which may shield what lies
  /// beneath); nullptr when the tap falls through everything.
  UIElement* top = nullptr;
  /// The control (button, slider, scrollbar or drag area) that acts on the tap, or nullptr.
  UIElement* control = nullptr;
};

/// What a tap at `p` meets. The top-most element under the point takes the tap: a control itself, or a visible
/// image whose own object or an ancestor carries the control (an icon on a button); an image with nothing to act
/// on swallows the tap, so dialogs shield what lies beneath. Texts, fully transparent images and pictures that are
/// no tap target let taps through.
Hit hitAt(const std::vector<UIElement*>& drawn, Vec2 p);

/// The control a tap at `p` acts on, or nullptr.
inline UIElement* tapTarget(const std::vector<UIElement*>& drawn, Vec2 p) { return hitAt(drawn, p).control; }

/// Name of the object an element sits on, for messages.
std::string elementName(const UIElement* e);

}  // namespace wh
