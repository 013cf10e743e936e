/*
 * Works out frame deadlines and judges from measured intervals whether sync paces the frames; the
 * waiting is left to the caller.
 */
#include "frontend/FramePacer.h"

namespace wh::frontend {

FramePacer::FramePacer(Clock::duration period) : period_(period) {}

void FramePacer::reset(Clock::time_point now) {
  deadline_ = now;
  anchored_ = true;
}

FramePacer::Clock::time_point FramePacer::next(Clock::time_point now) {
  if (!anchored_) reset(now);
  deadline_ += period_;
  if (now > deadline_ + period_) deadline_ = now;  // a stall: start counting again from here
  return deadline_;
}

void FramePacer::observeUnpaced(Clock::duration interval, Clock::duration refreshPeriod, int samples) {
  if (decided_ != 0) return;
  total_ += interval;
  if (++seen_ < samples) return;
  // Multiplied out to avoid division: 30 frames totalling 500 ms pass for a 16 ms refresh, as 5000
  // >= 4320.
  decided_ = total_ * 10 >= refreshPeriod * 9 * seen_ ? 1 : -1;
}

}  // namespace wh::frontend
