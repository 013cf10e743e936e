#pragma once
// Where a run's input comes from, besides the person at the window: a script (or nothing but a time limit) as its
// commands fall due, or a recording frame by frame. The run loop asks the source before every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "app/lib/Replay.h"
#include "app/lib/Script.h"
#include "engine/Math.h"

namespace wh {

class Engine;
class InputFeed;

/// Feeds the events due before a frame.
class EventSource {
 public:
  virtual ~EventSource() = default;
  /// Feeds what is due before frame `frame`; returns an exit status to end the run with, or -1 to run the frame.
  virtual int feedDue(Engine& engine, InputFeed& feed, uint64_t frame) = 0;
  /// True when the source's own frame times are the run's (a recording), not the window's clock.
  virtual bool framesTimed() const { return false; }
};

/// A script's commands as its waits run out, within a time limit (0: none). With no script the run lasts until
/// the time limit or a quit; a script without a time limit ends with its last line.
class ScriptSource final : public EventSource {
 public:
  ScriptSource(std::vector<ScriptCommand> commands, double maxSeconds, bool scripted)
      : cmds_(std::move(commands)), max_(maxSeconds), scripted_(scripted) {}
  int feedDue(Engine& engine, InputFeed& feed, uint64_t frame) override;

 private:
  int execute(Engine& engine, InputFeed& feed, const ScriptCommand& c);
  void followDrag(Engine& engine, InputFeed& feed);
  std::vector<ScriptCommand> cmds_;
  size_t next_ = 0;
  double max_;
  bool scripted_;
  double waitUntil_ = 0;
  std::string held_;  // the control a `hold` holds until its time is up
  struct Drag {
    Vec2 from, to;
    double start = 0, seconds = 0;
  } drag_;
  bool dragging_ = false;
};

/// A recording's inputs at their frames, with their frame times; the run ends at its last frame.
class ReplaySource final : public EventSource {
 public:
  explicit ReplaySource(const Replay& r) : r_(r) {}
  int feedDue(Engine& engine, InputFeed& feed, uint64_t frame) override;
  bool framesTimed() const override { return true; }
  /// Feeds the inputs recorded before `frame` (not yet fed); returns an exit status, or -1.
  int feedFrame(InputFeed& feed, uint64_t frame);
  /// Frames the recording lasts.
  uint64_t frames() const { return r_.frames; }

 private:
  const Replay& r_;
  size_t next_ = 0;
};

/// Game seconds a recording lasts: its frames at their recorded frame times.
double replayLength(const Replay& r);

/// Feeds one event; says why when it could not be applied and returns 3, or -1 to go on.
int feedOrSay(InputFeed& feed, const InputEvent& e, const std::string& where = {});

}  // namespace wh
