#pragma once
// The hazards look their objects up at most once a second, not every frame. Between looks the list stays as it
// was found (a car that came since is seen at the next look), so what a driver sees does not hang on the frame
// rate of the lookups.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"

namespace wh::autopilot {

/// A list of objects found by a test, refreshed once a second of real time (and at once after a reset).
class SceneScan {
 public:
  /// Active objects that pass `keep(Object&)`, in creation order, refreshed if due (a walk of every object: for
  /// tests no component answers); destroyed ones read empty until the next refresh.
  template <class Keep>
  const std::vector<ObjectRef>& objects(Engine& e, Keep&& keep) {
    if (due(e))
      e.forEachLive([&](Object& o) {
        if (o.activeInHierarchy() && keep(o)) found_.emplace_back(&o);
        return true;
      });
    return found_;
  }
  /// Active objects carrying a T that pass `keep(Object&)`, in creation order, each once, refreshed if due. The
  /// same list `objects` would find with "has a T" in its test, read from the engine's index of T.
  template <class T, class Keep>
  const std::vector<ObjectRef>& objectsWith(Engine& e, Keep&& keep) {
    if (due(e)) {
      const Object* last = nullptr;  // an object's components come together: one with two T is listed once
      for (T* c : e.findObjectsOfType<T>()) {
        Object& o = c->gameObject();
        if (&o == last) continue;
        last = &o;
        if (keep(o)) found_.emplace_back(&o);
      }
    }
    return found_;
  }
  /// Active objects tagged `tag` that pass `keep(Object&)`, in creation order, refreshed if due: the list
  /// `objects` would find with "has this tag" in its test, read from the engine's list of the tag.
  template <class Keep>
  const std::vector<ObjectRef>& objectsTagged(Engine& e, const std::string& tag, Keep&& keep) {
    if (due(e))
      for (Object* o : e.objectsWithTag(tag))
        if (o->activeInHierarchy() && keep(*o)) found_.emplace_back(o);
    return found_;
  }
  template <class T>
  const std::vector<ObjectRef>& objectsWith(Engine& e) {
    return objectsWith<T>(e, [](Object&) { return true; });
  }
  /// How many looks have been taken: a list kept beside the found one is rebuilt when this changes.
  unsigned looks() const { return looks_; }
  /// Looks again at the next call.
  void reset() {
    next_ = 0;
    found_.clear();
  }

 private:
  // True (and the list emptied) when a look is due.
  bool due(Engine& e) {
    const double now = e.time().unscaledTime;
    if (now < next_) return false;
    next_ = now + 1.0;
    found_.clear();
    ++looks_;
    return true;
  }

  std::vector<ObjectRef> found_;
  double next_ = 0;
  unsigned looks_ = 0;
};

}  // namespace wh::autopilot
