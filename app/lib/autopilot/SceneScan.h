#pragma once
// The hazards look their objects up by walking the scene: at most once a second, not every frame.
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"

namespace wh::autopilot {

/// A list of objects found by a test, refreshed once a second of real time (and at once after a reset).
class SceneScan {
 public:
  /// The objects, refreshed if due; destroyed ones read empty until the next refresh.
  const std::vector<ObjectRef>& objects(Engine& e, const std::function<bool(Object&)>& keep) {
    const double now = e.time().unscaledTime;
    if (now >= next_) {
      next_ = now + 1.0;
      found_.clear();
      for (Object* o : e.liveObjects())
        if (o->activeInHierarchy() && keep(*o)) found_.emplace_back(o);
    }
    return found_;
  }
  /// Looks again at the next call.
  void reset() {
    next_ = 0;
    found_.clear();
  }

 private:
  std::vector<ObjectRef> found_;
  double next_ = 0;
};

}  // namespace wh::autopilot
