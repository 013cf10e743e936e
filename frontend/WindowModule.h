#pragma once
// The one entry point of the window's shared library (libwildhaul-window.so). The program loads it only when it
// opens a window, so a headless run never maps SDL, OpenGL or X11.
#include <string>

namespace wh {
class Engine;
class InputFeed;
}  // namespace wh

namespace wh::frontend {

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
  /// The feed the person's input goes through (Window::setInputFeed).
  virtual void setInputFeed(InputFeed* feed) = 0;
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
