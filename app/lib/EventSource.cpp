/*
 * Decides what input a run gets before each frame and when it ends. A script goes by the clock:
 * waits, holds and drags set a time before which no further command starts, and other commands run
 * back to back before the same frame. A recording goes by frame number. Both sources return -1 to
 * run the frame, 0 for an ordinary end, or 3 when an event could not be applied.
 */
#include "app/lib/EventSource.h"

#include <algorithm>
#include <iostream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/input/InputFeed.h"

namespace wh {

namespace {
constexpr double kFrame = 0.02;  // a recording without frame times of its own ran headless
}  // namespace

int feedOrSay(InputFeed& feed, const InputEvent& e, const std::string& where) {
  if (std::string problem = feed.feed(e); !problem.empty()) {
    std::cerr << "wildhaul: " << where << problem << "\n";
    return 3;
  }
  return -1;
}

int ScriptSource::feedDue(Engine& engine, InputFeed& feed, uint64_t) {
  using K = InputEvent::Kind;
  while (true) {
    const double now = engine.time().unscaledTime;
    // The small slack absorbs rounding: fifty steps of 0.02 s may add up to just under 1. The hold
    // is released before the next command starts, so two holds in a row do not overlap.
    if (!held_.empty() && now >= waitUntil_ - 1e-9) {
      feed.feed({.kind = K::HoldUp, .arg = held_});
      held_.clear();
    }
    if (dragging_) followDrag(engine, feed);
    // Asked on each pass, since a command just fed may have requested the quit.
    if (engine.app().quitRequested()) return 0;
    if (max_ > 0 && now >= max_ - 1e-9) return 0;
    if (now < waitUntil_ - 1e-9) return -1;
    // Reached only once the last wait has run out, so a closing hold or drag finishes before the
    // run ends.
    if (next_ >= cmds_.size()) return scripted_ && max_ <= 0 ? 0 : -1;
    if (int rc = execute(engine, feed, cmds_[next_++]); rc >= 0) return rc;
  }
}

// A drag in progress: the finger at its point along the line by now; lifted at the end.
void ScriptSource::followDrag(Engine& engine, InputFeed& feed) {
  const double now = engine.time().unscaledTime;
  if (now >= waitUntil_ - 1e-9) {
    feed.feed({.kind = InputEvent::Kind::Release, .x = drag_.to.x, .y = drag_.to.y});
    dragging_ = false;
    return;
  }
  const float t = drag_.seconds > 0 ? static_cast<float>((now - drag_.start) / drag_.seconds) : 1.0f;
  // Half a second into a 2 s drag from x 100 to x 300, t is 0.25 and the finger is at 150.
  const Vec2 at = drag_.from + (drag_.to - drag_.from) * std::clamp(t, 0.0f, 1.0f);
  feed.feed({.kind = InputEvent::Kind::Move, .x = at.x, .y = at.y});
}

// Returns an exit status to stop with, or -1 to go on.
int ScriptSource::execute(Engine& engine, InputFeed& feed, const ScriptCommand& c) {
  using K = InputEvent::Kind;
  const double now = engine.time().unscaledTime;
  switch (c.kind) {
    case ScriptCommand::Kind::Wait: waitUntil_ = now + c.seconds; break;
    case ScriptCommand::Kind::Key: return feedOrSay(feed, {.kind = K::Key, .arg = c.arg});
    case ScriptCommand::Kind::Click:
      return feedOrSay(feed, {.kind = K::Click, .arg = c.arg}, "script line " + std::to_string(c.line) + ": ");
    case ScriptCommand::Kind::Tap: return feedOrSay(feed, {.kind = K::Tap, .x = c.x1, .y = c.y1});
    case ScriptCommand::Kind::Drag:
      drag_ = {{c.x1, c.y1}, {c.x2, c.y2}, now, c.seconds};
      feed.feed({.kind = K::Press, .x = drag_.from.x, .y = drag_.from.y});
      dragging_ = true;
      waitUntil_ = now + c.seconds;
      break;
    case ScriptCommand::Kind::Quit: return 0;
    case ScriptCommand::Kind::Hold:
      feed.feed({.kind = K::HoldDown, .arg = c.arg});
      // Kept so that feedDue knows which control to release when waitUntil_ comes.
      held_ = c.arg;
      waitUntil_ = now + c.seconds;
      break;
    case ScriptCommand::Kind::Autopilot: return feedOrSay(feed, {.kind = K::Autopilot, .arg = c.arg});
    case ScriptCommand::Kind::Network: return feedOrSay(feed, {.kind = K::Network, .arg = c.arg});
    case ScriptCommand::Kind::Ads: return feedOrSay(feed, {.kind = K::Ads, .arg = c.arg, .arg2 = c.arg2});
    case ScriptCommand::Kind::Sensor: return feedOrSay(feed, {.kind = K::Sensor, .arg = c.arg});
    case ScriptCommand::Kind::Tilt: {
      const Vec3 r = Input::readingFor(c.x1);
      return feedOrSay(feed, {.kind = K::Acceleration, .x = r.x, .y = r.y, .z = r.z});
    }
    default: break;  // refused before the first frame
  }
  return -1;
}

int ReplaySource::feedFrame(InputFeed& feed, uint64_t frame) {
  // Matches the exact frame, so entries must be in frame order and no frame may be skipped: an
  // entry passed over would block all later ones.
  while (next_ < r_.entries.size() && r_.entries[next_].frame == frame)
    if (int rc = feedOrSay(feed, r_.entries[next_++].action); rc >= 0) return rc;
  return -1;
}

int ReplaySource::feedDue(Engine& engine, InputFeed& feed, uint64_t frame) {
  // Inputs are fed before the end is tested, so those recorded at the closing frame number still
  // count.
  if (int rc = feedFrame(feed, frame); rc >= 0) return rc;
  if (frame >= r_.frames || engine.app().quitRequested()) return 0;
  return -1;
}

double replayLength(const Replay& r) {
  double total = 0, dt = kFrame;
  uint64_t from = 0;
  for (const auto& e : r.entries)
    if (e.action.kind == ReplayAction::Kind::FrameTime) {
      // Closes the stretch that ran at the old frame time. With 300 frames and a change to 0.01 s
      // at frame 100, the total is 100 × 0.02 + 200 × 0.01 = 4 s. The subtraction is unsigned, so
      // frames must not go backwards.
      total += static_cast<double>(e.frame - from) * dt;
      from = e.frame;
      dt = e.action.seconds;
    }
  return total + static_cast<double>(r.frames - from) * dt;
}

}  // namespace wh
