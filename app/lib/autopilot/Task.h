#pragma once
// One ability of the built-in driver. The driver asks its tasks in turn every frame; the first that applies acts.
// A new ability is one more file beside this one and one line in Tasks.cpp.
#include <cstdint>
#include <memory>
#include <vector>

namespace wh {
class Autopilot;
}

namespace wh::autopilot {

/// The moments of a run, as bits: in a menu (no level), a level's objective, playing, a level's other states.
enum Moment : uint8_t {
  kInMenu = 1,
  kObjective = 2,
  kPlaying = 4,
  kOtherLevelState = 8,
  kInLevel = kObjective | kPlaying | kOtherLevelState,
  kAnyMoment = kInMenu | kInLevel,
};

/// One ability: a menu walk, a drive along the chain, a way of parking.
class Task {
 public:
  virtual ~Task() = default;
  /// The moments in which `applies` can say yes; at any other the driver does not ask (it would say no, and
  /// change nothing in saying it). Read once, when the driver is made.
  virtual uint8_t moments() const { return kAnyMoment; }
  /// True when this task is the one to act now.
  virtual bool applies(Autopilot& pilot) = 0;
  /// One frame of acting; called only in a frame in which `applies` said yes.
  virtual void step(Autopilot& pilot) = 0;
  /// A level began or ended: forget what was learnt about the last one.
  virtual void reset() {}
};

/// Every task, in the order they are asked.
std::vector<std::unique_ptr<Task>> makeTasks();

}  // namespace wh::autopilot
