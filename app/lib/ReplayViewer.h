#pragma once
// The playback controls of a replay watched in the window: pause and resume, five speeds and restart, as buttons
// and as keys. The buttons live in an overlay engine of their own, so the recorded run's scene, hit test and focus
// never see them and the run plays exactly as recorded; the window draws the overlay above the game and hands it
// the person's pointer and keys. Speed changes how many recorded frames run per wall-clock frame, never a recorded
// frame's own time, so the run stays the recorded one at every speed.
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class LocalizedText;

class ReplayViewer {
 public:
  /// The speeds offered, slowest first (game seconds per wall-clock second).
  static constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4};
  static constexpr int kSpeedCount = 5;
  /// Index of 1x in kSpeeds.
  static constexpr int kNormalSpeed = 2;
  /// Game seconds the viewer may fall behind at high speed on a slow machine before it drops the backlog.
  static constexpr double kMostBehind = 0.25;

  /// Builds the controls in `overlay` (an engine holding nothing else); `totalSeconds` is the recording's length.
  ReplayViewer(Engine& overlay, double totalSeconds);

  /// One wall-clock frame of `wallSeconds`: the overlay's taps and keys act (Space pauses or resumes, Left and
  /// Right step the speed, Return restarts), then the frame's game-time budget is granted.
  void beginWallFrame(double wallSeconds);
  /// True (and the budget debited) when a recorded frame of `frameSeconds` may run in this wall frame.
  bool takeFrame(double frameSeconds);
  /// Shows the game time played so far.
  void showProgress(double playedSeconds);

  bool paused() const { return paused_; }
  double speed() const { return kSpeeds[speed_]; }
  /// True once restart was asked for: the program plays the recording again from its first frame.
  bool restartRequested() const { return restart_; }

  void setPaused(bool paused);
  void setSpeedIndex(int index);
  /// One speed up (+1) or down (-1), staying within the offered ones.
  void stepSpeed(int by) { setSpeedIndex(speed_ + by); }
  void restart() { restart_ = true; }

  /// "1:05.2" for 65.2 s.
  static std::string clockText(double seconds);

 private:
  void refresh();

  Engine& overlay_;
  double total_;
  bool paused_ = false;
  int speed_ = kNormalSpeed;
  bool restart_ = false;
  double budget_ = 0;  ///< game seconds this wall frame may still run
  Ref<LocalizedText> pauseLabel_;
  Ref<Image> speedImages_[kSpeedCount];
  Ref<Text> progress_;
};

}  // namespace wh
