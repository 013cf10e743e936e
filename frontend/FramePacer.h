#pragma once
// Paces the window's frames: by the display's vertical sync where it really waits, else by a timer that keeps
// to whole multiples of the frame period, so small oversleeps never add up.
#include <chrono>

namespace wh::frontend {

/// Frame deadlines at a fixed rate, anchored to the first frame.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// `period` is the frame time aimed at (1/60 s by default).
  explicit FramePacer(Clock::duration period = std::chrono::nanoseconds(16'666'667));

  /// Anchors the deadlines at `now` (the first frame, or after pacing was off).
  void reset(Clock::time_point now);
  /// The deadline of the next frame, given that the frame just shown ended at `now`. Deadlines step by whole
  /// periods from the anchor; a frame more than one period late re-anchors at `now` instead of hurrying to
  /// catch up.
  Clock::time_point next(Clock::time_point now);

  /// Learns whether the display's sync paces frames: true once `samples` frame intervals shown without the
  /// timer averaged at least 90 % of the display's `refreshPeriod`. Until then, `deciding()` is true.
  void observeUnpaced(Clock::duration interval, Clock::duration refreshPeriod, int samples = 30);
  bool deciding() const { return decided_ == 0; }
  bool syncPaces() const { return decided_ > 0; }
  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::time_point deadline_{};
  bool anchored_ = false;
  int decided_ = 0;  // 0: still measuring, 1: the display's sync paces, -1: the timer does
  int seen_ = 0;
  Clock::duration total_{};
};

}  // namespace wh::frontend
