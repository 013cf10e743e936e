#pragma once
// The desktop window of the windowed program: SDL2 window, OpenGL 3.3 context and Dear ImGui. Each frame the
// program calls pollEvents, steps the engine, then draw.
#include <memory>
#include <string>

#include "frontend/Pixels.h"
#include "frontend/SceneRenderer.h"
#include "frontend/WindowModule.h"

namespace wh {
class Engine;
class InputFeed;
}  // namespace wh

namespace wh::frontend {

/// How the window opens.
struct WindowOptions {
  std::string title = "Wild Haul";
  int width = 800;  ///< the reference canvas size: the phone's landscape screen
  int height = 480;
  bool sound = true;  ///< open an audio device for the game's sound
  /// With no stored "Graphics", find the highest quality this machine holds in the first seconds and store it.
  bool chooseGraphics = false;
};

/// Where the last frame's time went on the game thread, in milliseconds.
struct FrameTimes {
  double scene = 0;    ///< gathering and submitting the 3D pass
  double ui = 0;       ///< the UI, minimap and immediate-mode pass
  double present = 0;  ///< handing the picture to the display (a software renderer finishes drawing here)
};

/// The window, its renderer, UI drawing and input.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window. False, with `error()` set and nothing left open, when there is no display
  /// (`noDisplay()`) or no OpenGL 3.3. Sets the engine's screen size and lets it launch a browser.
  bool open(Engine& engine, const WindowOptions& options = {});
  bool isOpen() const;
  /// Why the last open failed.
  const std::string& error() const { return error_; }
  /// True when the last open failed because no video device (display) could be reached.
  bool noDisplay() const { return noDisplay_; }

  /// Handles pending events: a person's keys, mouse, wheel, pads and tilt as input events through the feed, the
  /// window's size to the screen (and a resolution the game set to the window), closing to a quit request.
  void pollEvents(Engine& engine);
  /// The feed the person's input goes through (the program's one feed, which a recording listens to); null, or
  /// never set, and the window feeds the engine it opened with through a feed of its own.
  void setInputFeed(InputFeed* feed);
  /// While set, the person's keys and mouse reach nothing (a replay is playing); closing the window still quits.
  void setInputIgnored(bool ignored);
  /// Controls drawn above the game's UI (a replay's playback bar), in an engine of their own; while the game's
  /// input is ignored they take the person's pointer and keys. Null removes them.
  void setOverlay(Engine* overlay);
  /// Silences the game's sound while set (a watched replay is paused), where it was when let go again.
  void setSoundHeld(bool held);
  /// Draws the scene and the UI, starts the frame's sounds and shows the picture; with `capture`, reads the
  /// picture back first. Paces the loop to 60 frames a second by a timer when the display's sync does not.
  void draw(Engine& engine, Pixels* capture = nullptr);
  /// Turns pacing off (benchmarks measure the work alone) or back on.
  void setPaced(bool paced);
  /// The time the last `draw` spent.
  const FrameTimes& lastFrame() const;
  /// What the last `draw` drew of the 3D scene.
  RenderStats sceneStats() const;
  /// Closes the window (also done by the destructor).
  void close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
  bool noDisplay_ = false;
};

}  // namespace wh::frontend
