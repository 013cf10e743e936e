/*
 * Turns what feeders report between frames into one picture per frame. Presses and drag motion
 * wait in queued members until beginFrame moves them to the frame's own, then evaluateActions
 * folds keys, pad buttons and pad axes into each action's value, held and down state. Held flags,
 * named axes and pad positions are written straight through, so a change shows at once in their
 * getters but reaches the stored action state at the next beginFrame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace wh {

namespace {
// Indexed by the number of a Key, so the order must match the enum; the assert below catches a
// wrong count but not swapped names.
constexpr const char* kNames[] = {
    "escape", "space", "return",    "up",       "down",   "left",   "right", "w",         "a",     "s",      "d",
    "h",      "l",     "c",         "e",        "p",      "f1",     "f2",    "b",         "f",     "g",      "i",
    "j",      "k",     "m",         "n",        "o",      "q",      "r",     "t",         "u",     "v",      "x",
    "y",      "z",     "0",         "1",        "2",      "3",      "4",     "5",         "6",     "7",      "8",
    "9",      "tab",   "backspace", "lshift",   "rshift", "lctrl",  "rctrl", "lalt",      "ralt",  "insert", "delete",
    "home",   "end",   "pageup",    "pagedown", "comma",  "period", "slash", "semicolon", "minus", "equals"};
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  if (name == "back") return Key::Escape;  // the device's back key
  if (name == "enter") return Key::Return;
  return std::nullopt;
}

const char* keyName(Key k) { return kNames[static_cast<size_t>(k)]; }

float Input::getAxis(const std::string& name) const {
  auto it = axes_.find(name);
  const float set = it == axes_.end() ? 0.0f : it->second;
  // The drag is added after setAxis has clamped the stored part, so 0.5 set plus 30 pixels dragged
  // right reads 3.5.
  if (name == "Mouse X") return set + drag_.x / kDragPixelsPerUnit;
  if (name == "Mouse Y") return set - drag_.y / kDragPixelsPerUnit;  // up the screen is positive
  return set;
}

void Input::pressKey(Key k) { queued_[static_cast<size_t>(k)] = true; }
void Input::setKeyHeld(Key k, bool held) { held_[static_cast<size_t>(k)] = held; }
void Input::setAxis(const std::string& name, float value) { axes_[name] = std::clamp(value, -1.0f, 1.0f); }
void Input::addDragMotion(Vec2 canvasPixels) { dragQueued_ += canvasPixels; }

void Input::setAccelerometerPresent(bool present) {
  accelerometer_ = present;
  if (present) return;
  acceleration_ = Vec3(0);
  axes_["Tilt"] = 0;
}

void Input::setAcceleration(Vec3 reading) {
  if (!accelerometer_) return;
  acceleration_ = reading;
  axes_["Tilt"] = tiltOf(reading);
}

// Turning the device to the right swings its "up" toward the screen's left edge: the reading's x goes negative.
float Input::tiltOf(Vec3 reading) { return std::clamp(-reading.x / kGravity, -1.0f, 1.0f); }

Vec3 Input::readingFor(float tilt) {
  const float t = std::clamp(tilt, -1.0f, 1.0f);
  // Inverse of tiltOf with the length kept at kGravity: a tilt of 0.6 gives x = -0.6 g and y = 0.8
  // g. The clamp also keeps the square root's argument from going negative.
  return {-t * kGravity, std::sqrt(1 - t * t) * kGravity, 0};
}

void Input::setPadButton(PadButton b, bool held) {
  const size_t i = static_cast<size_t>(b);
  // Only the change from let go to held queues a press, so repeated held reports don't retrigger
  // it, and a tap released before the next frame still counts.
  if (held && !padHeld_[i]) padQueued_[i] = true;
  padHeld_[i] = held;
}

void Input::setPadAxis(PadAxis a, float raw) {
  const bool trigger = a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
  padAxes_[static_cast<size_t>(a)] = std::clamp(raw, trigger ? 0.0f : -1.0f, 1.0f);
}

void Input::releasePad() {
  padHeld_.fill(false);
  padAxes_.fill(0.0f);
}

// Reads the live held arrays instead of the frame's results, with the same half-way threshold as
// evaluateActions.
bool Input::actionHeldNow(Action a) const {
  for (int s = 0; s < ActionMap::kSlots; ++s) {
    const Binding& b = bindings_.binding(a, s);
    switch (b.kind) {
      case Binding::Kind::None: break;
      case Binding::Kind::Key:
        if (held_[static_cast<size_t>(b.code)]) return true;
        break;
      case Binding::Kind::Button:
        if (padHeld_[static_cast<size_t>(b.code)]) return true;
        break;
      case Binding::Kind::Axis: {
        const auto which = static_cast<PadAxis>(b.code);
        if (bindings_.response(which).apply(padAxis(which)) * static_cast<float>(b.sign) > 0.5f) return true;
        break;
      }
    }
  }
  return false;
}

void Input::evaluateActions() {
  for (size_t a = 0; a < NA; ++a) {
    float axis = 0;
    bool held = false, down = false;  // by keys and buttons until the axes are added below
    for (const Binding& b : bindings_.slotsOf(static_cast<Action>(a))) {
      switch (b.kind) {
        case Binding::Kind::None: break;
        case Binding::Kind::Key:
          held = held || held_[static_cast<size_t>(b.code)];
          down = down || down_[static_cast<size_t>(b.code)];
          break;
        case Binding::Kind::Button:
          held = held || padHeld_[static_cast<size_t>(b.code)];
          down = down || padDown_[static_cast<size_t>(b.code)];
          break;
        case Binding::Kind::Axis: {
          const auto which = static_cast<PadAxis>(b.code);
          // The sign picks the half of the axis this binding listens to: a shaped -0.8 with sign
          // -1 gives 0.8, while with sign 1 it is cut to 0.
          const float v = std::max(0.0f, bindings_.response(which).apply(padAxis(which)) * static_cast<float>(b.sign));
          axis = std::max(axis, v);
          break;
        }
      }
    }
    actionValue_[a] = held || down ? 1.0f : axis;
    // Half way counts as a press, so a stick can drive the pedals and move the focus like a key.
    const bool axisHeld = axis > 0.5f;
    // An axis press is a crossing: pushes of 0.4, 0.7 and 0.8 in successive frames give down only
    // at 0.7.
    down = down || (axisHeld && !axisHeldBefore_[a]);
    axisHeldBefore_[a] = axisHeld;
    // Including down makes a tap that was already released count as held for its one frame.
    held = held || down || axisHeld;
    actionAxis_[a] = axis;
    actionHeld_[a] = held;
    actionDown_[a] = down;
  }
}

void Input::beginFrame() {
  ++frame_;
  down_ = queued_;
  queued_.fill(false);
  padDown_ = padQueued_;
  padQueued_.fill(false);
  drag_ = dragQueued_;
  dragQueued_ = Vec2(0);
  // Must follow the moves above, since it reads this frame's down_ and padDown_.
  evaluateActions();
  // The back action is the device's back key, whatever it is bound to: the screens listen for Escape.
  if (actionDown_[static_cast<size_t>(Action::Back)]) down_[static_cast<size_t>(Key::Escape)] = true;
}

void Input::endFrame() {
  down_.fill(false);
  padDown_.fill(false);
  actionDown_.fill(false);
}

}  // namespace wh
