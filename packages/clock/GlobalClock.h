#pragma once
// Time-scaling package: named clocks that run at their own rate on top of the engine's time scale. Game code
// that should obey a clock reads its delta time instead of the frame's.
#include <string>

namespace wh {
class Engine;
}

namespace wh::clock {

/// One named clock: its local time scale multiplies the engine's scaled time.
class GlobalClock {
 public:
  /// A clock named `name` of `engine`, running at rate 1.
  GlobalClock(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

  /// The clock's name ("Traffic").
  const std::string& name() const { return name_; }
  /// The clock's own rate: 1 normal, 0 stopped, negative runs time backwards for whoever obeys it.
  float localTimeScale = 1;
  /// The rate actually applied: the local time scale times the engine's time scale.
  double timeScale() const;
  /// Seconds of this clock in the current frame (negative while it runs backwards).
  double deltaTime() const;
  /// Seconds of this clock in one physics step.
  double fixedDeltaTime() const;
  /// Seconds this clock has run since it was made (it falls while the clock runs backwards).
  double time() const { return time_; }

  /// Called once per frame by the Timekeeper.
  void advance() { time_ += deltaTime(); }

 private:
  Engine* engine_;
  std::string name_;
  double time_ = 0;
};

}  // namespace wh::clock
