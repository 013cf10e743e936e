#pragma once
// The one entry point of the window's shared library (libwildhaul-window.so). The program loads it only when it
// opens a window, so a headless run never maps SDL, OpenGL or X11.
#include <functional>
#include <string>

namespace wh {
class Engine;
}

namespace wh::frontend {

/// One thing a person did in the window, as it was fed to the game (recordings note these).
struct WindowInput {
  enum class Kind { KeyPress, KeyDown, KeyUp, PointerPress, PointerMove, PointerRelease, PointerCancel, Acceleration };
  Kind kind = Kind::KeyPress;
  int key = 0;         ///< the engine's Key, for the key kinds
  float x = 0, y = 0;  ///< canvas point, for the pointer kinds; the tilt sensor's reading with z (m/s², screen axes)
  float z = 0;
};

/// The window as the program drives it: open, then each frame poll its events, step the engine, draw.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  /// Opens the window; false with error() set (and noDisplay() when there is no display at all).
  virtual bool open(Engine& engine) = 0;
  virtual bool isOpen() const = 0;
  virtual bool noDisplay() const = 0;
  virtual std::string error() const = 0;
  /// Turns the window's events into engine input (and a quit request when it is closed).
  virtual void pollEvents(Engine& engine) = 0;
  /// Draws the engine's scene and UI and shows the picture.
  virtual void draw(Engine& engine) = 0;
  /// Called with every key and pointer input pollEvents feeds to the game, in order.
  virtual void setInputListener(std::function<void(const WindowInput&)> listener) = 0;
  /// While set, the person's keys and mouse reach nothing (a replay is playing); closing the window still quits.
  virtual void setInputIgnored(bool ignored) = 0;
  /// Controls above the game's UI that take the person's input while the game's is ignored (Window::setOverlay).
  virtual void setOverlay(Engine* overlay) = 0;
  /// Silences the game's sound while set (Window::setSoundHeld).
  virtual void setSoundHeld(bool held) = 0;
};

/// Name of the library's factory, `extern "C" GameWindow* wildhaul_create_window()`.
inline constexpr const char* kCreateWindowSymbol = "wildhaul_create_window";
/// File name of the library, looked for beside the program.
inline constexpr const char* kWindowLibrary = "libwildhaul-window.so";

}  // namespace wh::frontend
