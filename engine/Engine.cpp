/*
 * Runs a world of objects and components frame by frame. step() advances the clock, then does
 * queued scene loads, Start calls, fixed steps with physics, Update, timed calls, routines,
 * LateUpdate and GUI, and finally destroys what was queued. Creation and registration append to
 * flat lists; destroyNow() leaves null holes in them, which flushDestroyed() closes, so each entry
 * carries its own index. Deferred work holds handles rather than pointers, because its target may
 * be gone when its turn comes. The tag cache is marked stale by changes and rebuilt on next use.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>

#include "engine/SlotTable.h"

namespace wh {

namespace {
// Engines nest: the constructor saves the former current engine and the destructor puts it back.
Engine* g_current = nullptr;

// Closes the holes a list's destroyed entries left, in order; `moved(entry, i)` tells each entry where it now is.
template <class T, class Moved>
void compact(std::vector<T*>& v, Moved moved) {
  // The write index never passes the read position, so this works in place: {A, null, B} becomes
  // {A, B}, and B is told 1.
  size_t to = 0;
  for (T* x : v)
    if (x) {
      moved(*x, to);
      v[to++] = x;
    }
  v.resize(to);
}

// Phase bit to its list number (kPhaseUpdate 0, kPhaseLateUpdate 1, kPhaseFixedUpdate 2, kPhaseGUI 3).
constexpr int listOf(uint8_t phase) {
  return phase == kPhaseUpdate ? 0 : phase == kPhaseLateUpdate ? 1 : phase == kPhaseFixedUpdate ? 2 : 3;
}

// Clears `x` from `v`, where it was last seen at `at`; a whole-list search only should that ever be stale.
template <class T>
void unlist(std::vector<T*>& v, T* x, size_t at) {
  // Leaves a hole instead of erasing, so the entries behind it keep their recorded index until the
  // list is compacted.
  if (at < v.size() && v[at] == x)
    v[at] = nullptr;
  else
    std::replace(v.begin(), v.end(), x, static_cast<T*>(nullptr));
}
}  // namespace

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Tear the world down with the usual callbacks so components can let go of what they hold.
  std::vector<ObjectRef> roots;
  // Roots are enough, since destroyNow() takes the children along. They are held by handle because
  // one root's callbacks may destroy another.
  for (Object* o : liveObjects())
    if (!o->parent()) roots.emplace_back(o);
  for (auto& r : roots)
    if (Object* o = r.get()) destroyNow(*o);
  routines_.clear();
  // Flushed only after the teardown callbacks, which may still write to the store.
  if (store_) store_->flush();
  if (g_current == this) g_current = previous_;
}

Engine* Engine::currentOrNull() { return g_current; }

Engine& Engine::current() {
  if (!g_current) throw MissingReference("no engine is running");
  return *g_current;
}
bool Engine::hasCurrent() { return g_current != nullptr; }

Store& Engine::store() {
  if (!store_) throw MissingReference("no store is attached to the engine");
  return *store_;
}

// Objects --------------------------------------------------------------------------------------------------------

Object& Engine::createObject(const std::string& name, Object* parent) {
  auto* o = new Object(*this, name);
  auto [idx, gen] = detail::objectSlots().add(o);
  o->slot_ = idx;
  o->gen_ = gen;
  // While a scene builder runs, new objects belong to the scene being built, which in an additive
  // load is not the active one.
  o->scene_ = buildingScene_ >= 0 ? buildingScene_ : activeScene_;
  o->listedAt_ = objects_.size();
  objects_.push_back(o);
  tagChanges(o->tag());
  ++liveCount_;
  if (parent) o->setParent(parent, false);
  return *o;
}

// Only queues the object: it stays usable until flushDestroyed() runs. Queuing it twice is
// harmless, as the second handle finds nothing. A delay counts in scaled time, so 2 s asked for at
// time 10 falls due at 12, and a time scale of 0 holds it back.
void Engine::destroy(Object& o, double delay) {
  if (o.destroyed_) return;
  if (delay > 0) {
    delayedDestroy_.push_back({ObjectRef(&o), time_.time + delay});
    return;
  }
  destroyQueue_.push_back(ObjectRef(&o));
}

// The mark goes on the root because performLoad() looks at roots only; the whole hierarchy stays
// with it.
void Engine::dontDestroyOnLoad(Object& o) { o.root().survivesLoads_ = true; }

// The placement is applied after the template has built the object, so code run by the template
// itself sees the root where the template put it.
Object& Engine::instantiate(const Template& t, const Vec3& position, const Quat& rotation) {
  Object& root = t(*this);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  return root;
}

// Returns a copy, so callers can destroy objects while they walk it.
std::vector<Object*> Engine::liveObjects() const {
  std::vector<Object*> out;
  out.reserve(liveCount_);
  for (Object* o : objects_)
    if (o && !o->destroyed_) out.push_back(o);
  return out;
}

// A linear search in creation order, which compaction keeps; with duplicate names the oldest
// active object wins.
Object* Engine::find(const std::string& name) const {
  for (Object* o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy() && o->name() == name) return o;
  return nullptr;
}

Object* Engine::findWithTag(const std::string& tag) const {
  for (Object* o : objectsWithTag(tag))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (Object* o : objectsWithTag(tag))
    if (o->activeInHierarchy()) out.push_back(o);
  return out;
}

// The list is cached per tag, empty results included. It also holds inactive objects, since
// activity changes do not invalidate it; callers test activeInHierarchy() themselves. The next
// rebuild for the tag overwrites the returned list.
const std::vector<Object*>& Engine::objectsWithTag(const std::string& tag) const {
  TagIndex& idx = tagIndex_[tag];
  if (idx.valid) return idx.found;
  idx.found.clear();
  for (Object* o : objects_)
    if (o && !o->destroyed_ && o->tag() == tag) idx.found.push_back(o);
  idx.valid = true;
  return idx.found;
}

void Engine::tagChanges(const std::string& tag) const {
  if (auto it = tagIndex_.find(tag); it != tagIndex_.end()) it->second.valid = false;
}

// Destroys an object at once, children first. All callbacks of its components run before anything
// is unlisted, so they still find their object and each other; only then are calls, routines, list
// entries and handles dropped and the memory freed.
void Engine::destroyNow(Object& o) {
  if (o.destroyed_) return;
  // Set before any callback, so a callback that destroys this object again returns at the check
  // above.
  o.destroyed_ = true;
  tagChanges(o.tag());
  for (auto& c : o.components_) typeListsChange(*c);
  // A copy, because each child erases itself from children_ on its way out.
  const std::vector<Object*> kids = o.children_;
  for (Object* ch : kids) destroyNow(*ch);
  if (physics_) physics_->objectGone(o);
  for (auto& c : o.components_) {
    Component& comp = *c;
    // OnDisable runs only to match an earlier OnEnable. The flag is cleared first so that the pair
    // cannot be closed twice.
    if (comp.enabledCalled_) {
      comp.enabledCalled_ = false;
      guarded(comp, "OnDisable", [&] { comp.OnDisable(); });
    }
    // A component that never got its Awake gets no OnDestroy either.
    if (comp.awoken_) guarded(comp, "OnDestroy", [&] { comp.OnDestroy(); });
    comp.destroyed_ = true;
    runnableChanged();
  }
  // A second pass after all callbacks, so that calls and routines started from an OnDisable or
  // OnDestroy are removed too.
  for (auto& c : o.components_) {
    cancelCalls(*c, nullptr);
    stopRoutines(*c, 0);
    // Each list entry is cleared where it stands: a scene unload does not search every list once per component.
    auto drop = [&](std::vector<Component*>& v, uint8_t phase) { unlist(v, c.get(), c->listedAt_[listOf(phase)]); };
    if (c->phases_ & kPhaseUpdate) drop(updaters_, kPhaseUpdate);
    if (c->phases_ & kPhaseLateUpdate) drop(lateUpdaters_, kPhaseLateUpdate);
    if (c->phases_ & kPhaseFixedUpdate) drop(fixedUpdaters_, kPhaseFixedUpdate);
    if (c->phases_ & kPhaseGUI) drop(guiUpdaters_, kPhaseGUI);
    detail::componentSlots().remove(c->slot_);
  }
  if (Object* p = o.parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
  }
  detail::objectSlots().remove(o.slot_);
  unlist(objects_, &o, o.listedAt_);
  // Tells flushDestroyed() that the lists need compacting.
  holes_ = true;
  for (auto& c : o.components_) typeListsChange(*c);  // again: a callback above may have listed them anew
  tagChanges(o.tag());
  --liveCount_;
  delete &o;
}

void Engine::flushDestroyed() {
  // The index stays put after an erase, because the next entry has moved into its place.
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (delayedDestroy_[i].due <= time_.time) {
      if (Object* o = delayedDestroy_[i].obj.get()) destroyQueue_.push_back(ObjectRef(o));
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Destruction callbacks may destroy more objects: drain until empty.
  while (!destroyQueue_.empty()) {
    // The batch is moved out because callbacks may push to destroyQueue_, which would upset a loop
    // over it.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : queue)
      if (Object* o = r.get()) destroyNow(*o);
  }
  if (!holes_) return;  // nothing went away since the last compaction: the lists are dense already
  holes_ = false;
  compact(objects_, [](Object& o, size_t i) { o.listedAt_ = i; });
  runnableChanged();  // positions in the updater lists move
  auto compactPhase = [](std::vector<Component*>& v, uint8_t phase) {
    compact(v, [phase](Component& c, size_t i) { c.listedAt_[listOf(phase)] = static_cast<uint32_t>(i); });
  };
  compactPhase(updaters_, kPhaseUpdate);
  compactPhase(lateUpdaters_, kPhaseLateUpdate);
  compactPhase(fixedUpdaters_, kPhaseFixedUpdate);
  compactPhase(guiUpdaters_, kPhaseGUI);
}

// Components -----------------------------------------------------------------------------------------------------

void Engine::typeListsChange(const Component& c) {
  for (TypeIndex& idx : typeIndex_)
    if (idx.valid && idx.matches(c)) idx.valid = false;
}

// Gives a component its handle and enters it in the list of each per-frame callback it overrides.
// Awake and OnEnable are not called here but in componentActivated().
void Engine::registerComponent(Component& c) {
  typeListsChange(c);
  runnableChanged();
  auto [idx, gen] = detail::componentSlots().add(&c);
  c.slot_ = idx;
  c.gen_ = gen;
  // Without a display these types lose their per-frame callbacks, but a Start they override is
  // still called.
  if (headless_ && (c.phases_ & kPhaseDisplayOnly))
    c.phases_ &= static_cast<uint8_t>(~(kPhaseUpdate | kPhaseLateUpdate | kPhaseFixedUpdate | kPhaseGUI));
  auto list = [&c](std::vector<Component*>& v, uint8_t phase) {
    c.listedAt_[listOf(phase)] = static_cast<uint32_t>(v.size());
    v.push_back(&c);
  };
  if (c.phases_ & kPhaseUpdate) list(updaters_, kPhaseUpdate);
  if (c.phases_ & kPhaseLateUpdate) list(lateUpdaters_, kPhaseLateUpdate);
  if (c.phases_ & kPhaseFixedUpdate) list(fixedUpdaters_, kPhaseFixedUpdate);
  if (c.phases_ & kPhaseGUI) list(guiUpdaters_, kPhaseGUI);
  // Only types with a Start wait for it; the rest count as started (nothing observable happens either way).
  if (c.phases_ & kPhaseStart) {
    // Held by handle, since the component may be destroyed before its first Start; runStarts()
    // then skips it.
    pendingStart_.push_back(Ref<Component>(&c));
    startsMayBeReady_ = true;
  } else
    c.started_ = true;
}

// Awake runs once, even on a disabled component; OnEnable runs each time the component becomes
// active again.
void Engine::componentActivated(Component& c) {
  if (c.destroyed_) return;
  if (!c.started_) startsMayBeReady_ = true;
  if (!c.awoken_) {
    c.awoken_ = true;
    guarded(c, "Awake", [&] { c.Awake(); });
  }
  // Tested after Awake, which may have disabled the component, deactivated its object or destroyed
  // it.
  if (c.enabled_ && !c.enabledCalled_ && c.object_->activeInHierarchy() && !c.destroyed_) {
    c.enabledCalled_ = true;
    guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

// Routines end here for good and must be started again after reactivation, while timed calls stay
// queued.
void Engine::componentDeactivated(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
  stopRoutines(c, 0);
}

void Engine::objectDeactivated(Object& o) {
  if (physics_) physics_->objectGone(o);
}

void Engine::reportError(const Component& c, const char* what, const char* message) {
  log_.write("Error in " + c.typeName() + "." + what + " on '" + c.gameObject().name() + "': " + message);
  log_.flush();  // the line most wanted after a crash
}

// Timed calls ----------------------------------------------------------------------------------------------------

void Engine::scheduleCall(Component& c, const std::string& method, double delay, double period) {
  // A negative delay counts as 0. A negative period marks a call that fires once, as runCalls()
  // repeats from 0 upwards.
  Call call{nextCallId_++, Ref<Component>(&c), method, time_.time + std::max(0.0, delay), period};
  // Keeps calls_ sorted by due time. A new call goes behind those with an equal time, so calls due
  // together fire in the order they were scheduled.
  auto pos =
      std::upper_bound(calls_.begin(), calls_.end(), call, [](const Call& a, const Call& b) { return a.due < b.due; });
  calls_.insert(pos, std::move(call));
}

// A null method means all calls of the component. Calls whose target is already gone are swept out
// along the way.
void Engine::cancelCalls(const Component& c, const std::string* method) {
  std::erase_if(calls_, [&](const Call& k) {
    const Component* t = k.target.get();
    return (t == &c || !t) && (!method || k.method == *method);
  });
}

// Inside its own method a one-shot call is no longer found, as runCalls() has taken it out; a
// repeating one is, because it was queued again first.
bool Engine::hasCall(const Component& c, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& k) { return k.target.get() == &c && k.method == method; });
}

void Engine::runCalls() {
  // At a time scale of 0 nothing fires, not even calls with no delay.
  if (time_.timeScale <= 0) return;
  // Take what is due now; calls scheduled while these run wait for a later frame.
  auto end = std::find_if(calls_.begin(), calls_.end(), [&](const Call& k) { return k.due > time_.time; });
  if (end == calls_.begin()) return;
  std::vector<Call> due(std::make_move_iterator(calls_.begin()), std::make_move_iterator(end));
  calls_.erase(calls_.begin(), end);
  for (Call& k : due) {
    Component* c = k.target.get();
    if (!c || c->destroyed_) continue;
    if (k.period >= 0) {
      // A period of 0 repeats once per frame; catching up after a long frame fires once, not many times.
      const double next = std::max(k.due + k.period, k.period > 0 ? k.due + k.period : time_.time + 1e-9);
      // Queued again before it runs, so the method can cancel its own repetition.
      Call again{k.id, k.target, k.method, next, k.period};
      auto pos = std::upper_bound(calls_.begin(), calls_.end(), again,
                                  [](const Call& a, const Call& b) { return a.due < b.due; });
      calls_.insert(pos, std::move(again));
    }
    guarded(*c, k.method.c_str(), [&] { c->callMethod(k.method); });
  }
}

// Routines -------------------------------------------------------------------------------------------------------

uint64_t Engine::addRoutine(Component& c, Routine r) {
  // An already finished routine is not stored and gets id 0.
  if (r.done()) return 0;
  const uint64_t id = nextRoutineId_++;
  routines_.push_back({id, Ref<Component>(&c), std::move(r)});
  // A routine runs at once up to its first wait (and may start others meanwhile, so find it again by id).
  if (!resumeRoutine(routines_.back()))
    for (auto& e : routines_)
      if (e.id == id) e.owner.reset();
  return id;
}

// Runs a routine to its next wait and returns false when it has ended or failed; the caller then
// drops its owner so that the entry is freed.
bool Engine::resumeRoutine(RoutineEntry& entry) {
  // Handle and owner are read before resuming: the routine may start others, and the growing
  // vector would move `entry`. The promise lives in the coroutine's own frame and stays where it
  // is.
  Routine::Handle h = entry.routine.handle();
  Component* owner = entry.owner.get();
  h.promise().wait = {};
  h.resume();
  auto& p = h.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      if (owner) reportError(*owner, "routine", e.what());
    } catch (...) {
      if (owner) reportError(*owner, "routine", "unknown error");
    }
    return false;
  }
  if (h.done()) return false;
  auto& w = p.wait;
  // The wait starts counting here: 2 s begun at time 5 is due at 7. Real seconds use the unscaled
  // clock and so pass while the game is paused.
  if (!w.armed) {
    w.armed = true;
    w.frame = time_.frameCount;
    w.due = (w.kind == RoutineWait::Kind::RealSeconds ? time_.unscaledTime : time_.time) + w.amount;
  }
  return true;
}

// Id 0 stops all routines of the component.
void Engine::stopRoutines(const Component& c, uint64_t id) {
  // Only mark: a routine may stop itself while it runs; frames are freed after the routine pass.
  for (auto& r : routines_)
    if (r.owner.get() == &c && (id == 0 || r.id == id)) r.owner.reset();
}

void Engine::runRoutines() {
  // Routines started during this pass have already run to their first wait, so they are left for
  // the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* owner = routines_[i].owner.get();
    if (!owner || owner->destroyed_) continue;
    const RoutineWait& w = routines_[i].routine.handle().promise().wait;
    bool ready = true;
    switch (w.kind) {
      // Strictly later, so a one-frame wait never ends in the frame it began.
      case RoutineWait::Kind::Frame: ready = time_.frameCount > w.frame; break;
      case RoutineWait::Kind::Seconds: ready = time_.time >= w.due; break;
      case RoutineWait::Kind::RealSeconds: ready = time_.unscaledTime >= w.due; break;
      case RoutineWait::Kind::Until: {
        // Stays false unless the predicate returns true, so one that fails partway keeps waiting.
        // A missing predicate counts as met.
        bool ok = false;
        guarded(*owner, "routine", [&] { ok = !w.predicate || w.predicate(); });
        ready = ok;
        break;
      }
      case RoutineWait::Kind::None: break;
    }
    if (!ready) continue;
    // Resuming may start routines (growing the vector): work on the handle, then re-index.
    if (!resumeRoutine(routines_[i])) routines_[i].owner.reset();
  }
  // Frees the entries of finished, stopped and ownerless routines, now that none of them is
  // running.
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.owner.get() || r.owner.get()->destroyed_; });
}

// Scenes ---------------------------------------------------------------------------------------------------------

int Engine::addScene(const std::string& name, SceneBuilder build, int index) {
  // A negative index appends. One past the end fills the gap with entries that have no builder:
  // with two scenes, index 5 leaves 2 to 4 empty, and hasScene() denies them.
  if (index < 0) index = static_cast<int>(buildList_.size());
  if (static_cast<size_t>(index) >= buildList_.size()) buildList_.resize(static_cast<size_t>(index) + 1);
  buildList_[static_cast<size_t>(index)] = {name, std::move(build)};
  return index;
}

bool Engine::hasScene(int index) const {
  return index >= 0 && index < sceneCount() && buildList_[static_cast<size_t>(index)].build != nullptr;
}

int Engine::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].build && buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Engine::sceneName(int index) const {
  static const std::string none;
  return hasScene(index) ? buildList_[static_cast<size_t>(index)].name : none;
}

// Only queues the load; runPendingLoads() does it early in a following step, so the running
// callbacks finish in the old scene.
void Engine::loadScene(int index, LoadMode mode) {
  if (!hasScene(index)) {
    log_.write("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it has not been added to the build list");
    return;
  }
  pendingLoads_.push_back({index, mode, nullptr});
}

void Engine::loadScene(const std::string& name, LoadMode mode) {
  const int i = buildIndexOf(name);
  if (i < 0) {
    log_.write("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
    return;
  }
  loadScene(i, mode);
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int index, LoadMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(index)) {
    log_.write("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it has not been added to the build list");
    return op;  // never completes, as a failed load would not
  }
  pendingLoads_.push_back({index, mode, op});
  return op;
}

void Engine::loadSceneNow(int index, LoadMode mode) {
  // An unknown index goes to loadScene() only for its log line; nothing is queued.
  if (!hasScene(index)) return loadScene(index, mode);
  performLoad(index, mode);
}

void Engine::runPendingLoads() {
  if (pendingLoads_.empty()) return;
  // Moved out first, because builders may queue further loads and unfinished async ones are pushed
  // back below.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& l : loads) {
    if (!l.op) {
      performLoad(l.index, l.mode);
      continue;
    }
    // An async load takes at least two passes: the first reports 0.9, a later one builds the
    // scene. It stays at 0.9 for as long as allowSceneActivation is false.
    if (l.framesWaited == 0) {
      l.op->progress = 0.9f;
      l.framesWaited = 1;
      pendingLoads_.push_back(l);
    } else if (l.op->allowSceneActivation) {
      performLoad(l.index, l.mode);
      l.op->progress = 1;
      l.op->isDone = true;
    } else {
      pendingLoads_.push_back(l);
    }
  }
}

// A single load first destroys the roots not marked to survive, then builds; an additive one only
// builds and leaves the active scene as it is.
void Engine::performLoad(int index, LoadMode mode) {
  if (mode == LoadMode::Single) {
    std::vector<ObjectRef> doomed;
    for (Object* o : liveObjects())
      if (!o->parent() && !o->survivesLoads_) doomed.emplace_back(o);
    for (auto& r : doomed)
      if (Object* o = r.get()) destroyNow(*o);
    // Loads queued by the old scene died with it; async operations stay (their owner may have survived).
    flushDestroyed();
    activeScene_ = index;
  }
  // Saved and restored because a builder may itself load another scene at once.
  const int saved = buildingScene_;
  buildingScene_ = index;
  buildList_[static_cast<size_t>(index)].build(*this);
  buildingScene_ = saved;
}

// Frame ----------------------------------------------------------------------------------------------------------

void Engine::runStarts() {
  // A waiting component becomes ready only through componentActivated; without one since the last look (and no
  // new component), the queue is as it was and is not walked.
  if (pendingStart_.empty() || !startsMayBeReady_) return;
  // Cleared before the loop, so that a Start which activates or adds components sets it again for
  // the next frame.
  startsMayBeReady_ = false;
  startScratch_.swap(pendingStart_);  // both keep their capacity: no allocation per frame
  for (auto& r : startScratch_) {
    Component* c = r.get();
    if (!c || c->destroyed_ || c->started_) continue;
    if (c->enabled_ && c->object_->activeInHierarchy()) {
      // Set before the call, so a Start that fails is not tried again.
      c->started_ = true;
      runnableChanged();
      guarded(*c, "Start", [&] { c->Start(); });
    } else {
      // Still disabled or inactive: it keeps waiting, in its old order.
      pendingStart_.push_back(r);
    }
  }
  startScratch_.clear();
}

void Engine::runPhase(uint8_t phase) {
  std::vector<Component*>& list = phase == kPhaseUpdate        ? updaters_
                                  : phase == kPhaseLateUpdate  ? lateUpdaters_
                                  : phase == kPhaseFixedUpdate ? fixedUpdaters_
                                                               : guiUpdaters_;
  RunnableIndex& runnable = runnable_[phase == kPhaseUpdate        ? 0
                                      : phase == kPhaseLateUpdate  ? 1
                                      : phase == kPhaseFixedUpdate ? 2
                                                                   : 3];
  const size_t n = list.size();  // components added now start next frame
  auto runs = [](const Component* c) {
    return c && c->started_ && c->enabled_ && !c->destroyed_ && c->object_->activeInHierarchy();
  };
  auto call = [&](Component& c) {
    switch (phase) {
      case kPhaseUpdate: guarded(c, "Update", [&] { c.Update(); }); break;
      case kPhaseLateUpdate: guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); break;
      case kPhaseFixedUpdate: guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); break;
      default: guarded(c, "OnGUI", [&] { c.OnGUI(); }); break;
    }
  };
  auto& entries = runnable.entries;
  // The list of who can run is reused from frame to frame and rebuilt only when the epoch has
  // moved since it was made.
  if (runnable.builtAt != runnableEpoch_) {
    entries.clear();
    for (size_t i = 0; i < n; ++i)
      if (runs(list[i])) entries.push_back({list[i], i});
    runnable.builtAt = runnableEpoch_;
  }
  const uint64_t epoch = runnableEpoch_;
  for (size_t k = 0; k < entries.size(); ++k) {
    // The epoch stands: this one can still run. The next ones' memory is fetched while this one runs.
    if (k + 2 < entries.size()) __builtin_prefetch(entries[k + 2].c);
    call(*entries[k].c);
    // Example: the list is A, B, C with B disabled, so the entries are A and C. If A enables B,
    // the walk goes on from A's place in the full list and calls B, then C.
    if (runnableEpoch_ != epoch) {
      // A callback changed who can run: go on over the whole list, checking each, as if none had been left out.
      for (size_t j = entries[k].at + 1; j < n; ++j)
        if (Component* c = list[j]; runs(c)) call(*c);
      return;
    }
  }
}

// One frame of `dt` real seconds. The order matters: loads come before Starts so a new scene
// starts in the same frame, and LateUpdate comes after timed calls and routines so it sees their
// results.
void Engine::step(double dt) {
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  input_.beginFrame();

  runPendingLoads();
  runStarts();
  // Leftover time carries over: with a fixed step of 0.02, a frame of 0.05 makes two steps and
  // keeps 0.01. A time scale of 0 adds nothing, so physics stands still.
  physicsAccumulator_ += time_.deltaTime;
  // A small tolerance keeps a 0.02 s frame at exactly one step despite rounding.
  while (physicsAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
    physicsAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    // Before the physics step, so what FixedUpdate changes counts in that same step.
    runPhase(kPhaseFixedUpdate);
    if (physics_) physics_->step(time_.fixedDeltaTime);
  }
  runPhase(kPhaseUpdate);
  runCalls();
  runRoutines();
  runPhase(kPhaseLateUpdate);
  gui_.beginPass();
  runPhase(kPhaseGUI);
  // After the last callbacks, so objects destroyed during the frame could still be used until
  // here.
  flushDestroyed();
  if (store_) store_->endFrame();
  input_.endFrame();
  log_.flush();
}

void Engine::runFor(double seconds, double dt) {
  // Counted in real time, so it also ends while the game is paused; `dt` must be above 0. The
  // tolerance stops rounding from adding a frame: 1 s at 0.02 is 50 steps.
  const double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end && !app_.quitRequested()) step(dt);
}

// Usable before an engine exists or after it is gone; the line then goes to stderr.
void debugLog(const std::string& line) {
  if (Engine::hasCurrent())
    Engine::current().log().write(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wh
