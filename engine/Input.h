#pragma once
// Keys and axes as the game reads them; the frontend, a script or the autopilot feeds them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Pad.h"

namespace wh {

/// Keys the game knows about.
/// Keys the game knows about; new keys go at the end (recordings store a key by its number).
enum class Key {
  // clang-format off
  Escape, Space, Return, Up, Down, Left, Right, W, A, S, D, H, L, C, E, P, F1, F2,
  B, F, G, I, J, K, M, N, O, Q, R, T, U, V, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Tab, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Insert, Delete, Home, End, PageUp, PageDown, Comma, Period, Slash, Semicolon, Minus, Equals,
  // clang-format on
  Count
};

/// Key from its script name ("escape", "space", "w"...), or nothing.
std::optional<Key> keyFromName(std::string_view name);
/// Script name of a key.
const char* keyName(Key k);

/// Input state of the current frame.
class Input {
 public:
  /// True in the frame in which the key went down.
  bool getKeyDown(Key k) const { return down_[static_cast<size_t>(k)]; }
  /// True while the key is held.
  bool getKey(Key k) const { return held_[static_cast<size_t>(k)]; }
  /// Named axis in -1..1 ("Horizontal", "Vertical", "Tilt", "Wheel"); 0 when never set. "Mouse X" and
  /// "Mouse Y" also carry the drag of this frame (see addDragMotion), unclamped.
  float getAxis(const std::string& name) const;

  /// Feeding side: the key goes down in the next frame that runs.
  void pressKey(Key k);
  void setKeyHeld(Key k, bool held);
  void setAxis(const std::string& name, float value);
  /// Feeding side: a pointer dragging a drag area moved by `canvasPixels` (y down the canvas). The moves fed before
  /// a frame are that frame's "Mouse X" (right) and "Mouse Y" (up), one unit per `kDragPixelsPerUnit`.
  void addDragMotion(Vec2 canvasPixels);
  /// Canvas pixels of drag per unit of "Mouse X" / "Mouse Y": a drag across the showroom's vehicle (about 600
  /// pixels) turns it most of the way round at the design's 5 degrees a unit.
  static constexpr float kDragPixelsPerUnit = 10;

  /// Feeding side: a pad button held or let go (a new press is down in the next frame that runs).
  void setPadButton(PadButton b, bool held);
  /// Feeding side: a pad axis's raw position (sticks -1..1, triggers 0..1).
  void setPadAxis(PadAxis a, float raw);
  /// Feeding side: every pad button and axis let go (the pad was pulled out).
  void releasePad();
  /// True while a pad holds the button.
  bool padButton(PadButton b) const { return padHeld_[static_cast<size_t>(b)]; }
  /// True in the frame in which a pad button went down.
  bool padButtonDown(PadButton b) const { return padDown_[static_cast<size_t>(b)]; }
  /// A pad axis's raw position.
  float padAxis(PadAxis a) const { return padAxes_[static_cast<size_t>(a)]; }

  /// True when the device has a tilt sensor (an accelerometer): the window says so when SDL finds one; headless
  /// there is none unless a script or test says so. Without one nothing feeds the "Tilt" axis.
  bool accelerometerPresent() const { return accelerometer_; }
  /// Feeding side: the device has a tilt sensor or not (gone, its reading and the "Tilt" axis go back to rest).
  void setAccelerometerPresent(bool present);
  /// Feeding side: the tilt sensor's reading along the screen's axes (x right, y up, z out of the screen), m/s²;
  /// at rest it reads gravity's reaction, `kGravity` upwards. It sets the "Tilt" axis; ignored without a sensor.
  void setAcceleration(Vec3 reading);
  /// The tilt sensor's last reading (zero without a sensor).
  Vec3 acceleration() const { return acceleration_; }
  /// Standard gravity, m/s², as a tilt sensor reads it at rest.
  static constexpr float kGravity = 9.80665f;
  /// The "Tilt" axis of a reading: the device turned like a steering wheel, -1 (a quarter turn left) to 1 (right).
  static float tiltOf(Vec3 reading);
  /// A reading of a device held upright and turned by `tilt` (-1..1, as tiltOf reads it).
  static Vec3 readingFor(float tilt);

  /// The controls: which keys and pad inputs stand for each action. Changes count from the next frame.
  ActionMap& bindings() { return bindings_; }
  const ActionMap& bindings() const { return bindings_; }
  /// How strongly an action is asked for this frame, 0..1 (a key or button gives 1, an axis its shaped push).
  float action(Action a) const { return actionValue_[static_cast<size_t>(a)]; }
  /// The share of `action` that comes from pad axes only (analog steering), 0..1.
  float actionAxis(Action a) const { return actionAxis_[static_cast<size_t>(a)]; }
  /// The action is held this frame (a key or button held, or an axis pushed past half way).
  bool actionHeld(Action a) const { return actionHeld_[static_cast<size_t>(a)]; }
  /// The action is held by what is held right now (keys and pad fed since the frame began included).
  bool actionHeldNow(Action a) const;
  /// The action began this frame.
  bool actionDown(Action a) const { return actionDown_[static_cast<size_t>(a)]; }
  /// Frames begun so far.
  unsigned long frame() const { return frame_; }

  /// Set while the controls screen waits for a key to bind: dialogs and shortcuts leave this frame's keys alone.
  bool capturing = false;

  /// Engine: start of a frame makes queued presses visible and works out the actions; end of a frame clears them.
  void beginFrame();
  void endFrame();

 private:
  void evaluateActions();
  static constexpr size_t N = static_cast<size_t>(Key::Count);
  static constexpr size_t NB = static_cast<size_t>(PadButton::Count);
  static constexpr size_t NA = static_cast<size_t>(Action::Count);
  std::array<bool, N> queued_{}, down_{}, held_{};
  std::array<bool, NB> padQueued_{}, padDown_{}, padHeld_{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> padAxes_{};
  std::unordered_map<std::string, float> axes_;
  ActionMap bindings_ = ActionMap::defaults();
  std::array<float, NA> actionValue_{}, actionAxis_{};
  std::array<bool, NA> actionHeld_{}, actionDown_{}, axisHeldBefore_{};
  unsigned long frame_ = 0;
  Vec2 dragQueued_{0, 0}, drag_{0, 0};  // canvas pixels: fed for the next frame, and this frame's
  bool accelerometer_ = false;
  Vec3 acceleration_{0};
};

}  // namespace wh
