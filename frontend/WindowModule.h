#pragma once
// The one entry point of the window's shared library (libwildhaul-window.so). The program loads it only when it
// opens a window, so a headless run never maps SDL, OpenGL or X11.
#include <string>

namespace wh {
class Engine;
}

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
};

/// Name of the library's factory, `extern "C" GameWindow* wildhaul_create_window()`.
inline constexpr const char* kCreateWindowSymbol = "wildhaul_create_window";
/// File name of the library, looked for beside the program.
inline constexpr const char* kWindowLibrary = "libwildhaul-window.so";

}  // namespace wh::frontend
