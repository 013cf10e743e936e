#include "app/lib/RunLoop.h"

#include <algorithm>

#include "app/lib/ReplayViewer.h"
#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "frontend/WindowModule.h"

namespace wh {

namespace {
constexpr double kFrame = 0.02;         // headless frame time: one physics step per frame
constexpr double kLongestFrame = 0.05;  // windowed: a stall (a dragged window) is not played out at once
}  // namespace

RunLoop::RunLoop(Engine& engine, InputFeed& feed, frontend::GameWindow* window)
    : e_(engine), feed_(feed), window_(window) {
  // A recorded frame time is the frame time from then on, except in a live windowed run, which measures its own.
  feed_.setHandler(ReplayAction::Kind::FrameTime, [this](const ReplayAction& a) {
    if (!window_ || timedBySource_) fixedFrame_ = a.seconds;
  });
  if (window_) window_->setInputFeed(&feed_);
}

RunLoop::~RunLoop() {
  if (window_) window_->setInputFeed(nullptr);
  feed_.setListener(nullptr);
  feed_.setHandler(ReplayAction::Kind::FrameTime, nullptr);
}

void RunLoop::recordInto(Replay& r) {
  rec_ = &r;
  feed_.setListener([this](const ReplayAction& a) { rec_->entries.push_back({frames_, a}); });
  if (!window_) {
    feed_.feed({.kind = ReplayAction::Kind::FrameTime, .seconds = kFrame});
    return;
  }
  // The window found its tilt sensor when it opened, before the recording began.
  if (e_.input().accelerometerPresent()) feed_.feed({.kind = ReplayAction::Kind::Sensor, .arg = "on"});
}

int RunLoop::run(EventSource& source) {
  timedBySource_ = source.framesTimed();
  if (timedBySource_) {
    if (window_) window_->setInputIgnored(true);  // watching: the person's keys and clicks would change the run
    // Whether the device could be tilted is the recorded run's, not this machine's.
    e_.input().setAccelerometerPresent(false);
  }
  while (true) {
    if (int rc = source.feedDue(e_, feed_, frames_); rc >= 0) return rc;
    frame();
  }
}

// Headless: a fixed frame time. Windowed: events in, the real time since the last frame, then the picture.
void RunLoop::frame() {
  if (!window_ || fixedFrame_ > 0) {
    if (window_) window_->pollEvents(e_);  // a replay in the window: the picture, but the recorded frame times
    e_.step(fixedFrame_ > 0 ? fixedFrame_ : kFrame);
    if (window_) window_->draw(e_);
    ++frames_;
    return;
  }
  window_->pollEvents(e_);  // a recording notes what it fed, at this frame
  if (e_.app().quitRequested()) return;
  const auto now = std::chrono::steady_clock::now();
  const double dt = std::clamp(std::chrono::duration<double>(now - lastFrame_).count(), 0.001, kLongestFrame);
  lastFrame_ = now;
  if (rec_ && dt != recordedFrame_) {
    feed_.feed({.kind = ReplayAction::Kind::FrameTime, .seconds = dt});
    recordedFrame_ = dt;
  }
  e_.step(dt);
  window_->draw(e_);
  ++frames_;
}

// Recorded frames keep their recorded times, so the run is the recorded one; at its end the picture stays until the
// window is closed or the run restarted.
int RunLoop::watch(ReplaySource& source, ReplayViewer& viewer) {
  timedBySource_ = true;
  window_->setInputIgnored(true);
  e_.input().setAccelerometerPresent(false);
  double played = 0;
  bool silent = false;
  auto last = std::chrono::steady_clock::now();
  while (true) {
    window_->pollEvents(e_);
    if (e_.app().quitRequested()) return 0;
    const auto now = std::chrono::steady_clock::now();
    const double wall = std::clamp(std::chrono::duration<double>(now - last).count(), 0.001, 0.1);
    last = now;
    viewer.beginWallFrame(wall);
    if (viewer.restartRequested()) return kRestart;
    while (frames_ < source.frames()) {
      if (int rc = source.feedFrame(feed_, frames_); rc >= 0) return rc;
      const double dt = fixedFrame_ > 0 ? fixedFrame_ : kFrame;
      if (!viewer.takeFrame(dt)) break;
      e_.step(dt);
      ++frames_;
      played += dt;
      if (e_.app().quitRequested()) return 0;
    }
    if (frames_ >= source.frames() && !viewer.paused()) viewer.setPaused(true);
    if (viewer.paused() != silent) window_->setSoundHeld(silent = viewer.paused());  // a still picture is silent
    viewer.showProgress(played);
    window_->draw(e_);
  }
}

}  // namespace wh
