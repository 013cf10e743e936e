#pragma once
// The one frame loop of a run: before each frame the due events from the source are fed (the window's too, when
// there is one), then the frame is stepped and, with a window, drawn. Headless frames last a fixed time; windowed
// ones the real time since the last, unless the source times them (a recording). Watching a recording in the
// window is the same loop under the viewer's controls.
#include <chrono>
#include <cstdint>

#include "app/lib/EventSource.h"
#include "app/lib/Replay.h"

namespace wh {

class Engine;
class InputFeed;
class ReplayViewer;

namespace frontend {
class GameWindow;
}

/// Runs frames until the source, a quit or the time limit ends the run.
class RunLoop {
 public:
  /// The viewer asked to play the recording again from its start.
  static constexpr int kRestart = -2;

  RunLoop(Engine& engine, InputFeed& feed, frontend::GameWindow* window);
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  /// Every input fed from now on, by the window, the source or anything else feeding the game, is noted in `r`
  /// with the frame it came before.
  void recordInto(Replay& r);
  /// Runs frames from `source` until it ends the run; returns the exit status.
  int run(EventSource& source);
  /// Plays a recording in the window under the viewer's controls: each wall-clock frame runs as many recorded
  /// frames as the speed grants (none while paused), then draws once; returns the exit status, or kRestart.
  int watch(ReplaySource& source, ReplayViewer& viewer);
  /// Frames run so far.
  uint64_t frames() const { return frames_; }

 private:
  void frame();
  Engine& e_;
  InputFeed& feed_;
  frontend::GameWindow* window_;
  Replay* rec_ = nullptr;  // the recording being made, if any
  uint64_t frames_ = 0;    // frames run so far
  double fixedFrame_ = 0;  // a recording's frame time; 0 for a live run in the window
  bool timedBySource_ = false;
  double recordedFrame_ = 0;  // the frame time last noted in a windowed recording
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace wh
