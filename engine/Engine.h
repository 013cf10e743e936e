#pragma once
// The engine: owns every scene object, runs the frame, and holds time, input, screen, application,
// audio listener, store, log, randomness and physics.
//
// Frame order (Engine::step):
//   1. pending scene loads       2. Start of new components     3. fixed physics steps (0.02 s) with
//   FixedUpdate before and trigger enter/stay/exit after each   4. Update   5. due timed calls (none at time
//   scale 0)   6. routines   7. LateUpdate   8. OnGUI   9. deferred destruction   10. store commit of the frame.
// Every callback runs inside a guard: an error is logged with the component's name and the next callback runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/Gui.h"

namespace wh {

/// A template: builds a fresh object tree and returns its root (vehicle templates, effects).
using Template = std::function<Object&(Engine&)>;

/// Physics as the engine drives it; the Bullet world implements it.
class PhysicsHook {
 public:
  virtual ~PhysicsHook() = default;
  /// One fixed step, including trigger callbacks.
  virtual void step(double dt) = 0;
  /// An object is about to be destroyed or deactivated: drop it from the world / its volumes.
  virtual void objectGone(Object& o) = 0;
  /// A watched transform's pose went stale (it or an ancestor moved, turned or scaled).
  virtual void poseChanged(Object& o) = 0;
  /// An object (with its subtree) was moved to another parent.
  virtual void hierarchyChanged(Object& o) = 0;
};

/// The engine instance. One is current at a time (the last one constructed that is still alive).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine (static game classes such as the analytics sender reach it here).
  static Engine& current();
  /// The current engine, or null when none is running.
  static Engine* currentOrNull();
  static bool hasCurrent();

  // Objects ---------------------------------------------------------------------------------------------------
  /// Creates an object in the scene being built (or the active scene).
  Object& createObject(const std::string& name, Object* parent = nullptr);
  /// Destroys an object and its subtree at the end of this frame (or after `delay` seconds of game time).
  void destroy(Object& o, double delay = 0);
  /// Keeps the object (a root) across single scene loads.
  void dontDestroyOnLoad(Object& o);
  /// Runs a template at a position and rotation.
  Object& instantiate(const Template& t, const Vec3& position, const Quat& rotation);
  /// First active object with this name / tag, or nullptr.
  Object* find(const std::string& name) const;
  Object* findWithTag(const std::string& tag) const;
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  /// Live objects with this tag, active or not, in creation order; kept per tag until an object takes or leaves
  /// it, so a per-frame search by tag does not walk every object of a level.
  const std::vector<Object*>& objectsWithTag(const std::string& tag) const;
  /// First component of type T on any live object (active only unless asked).
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (Component* c : componentsOfType<T>())
      if (includeInactive || c->gameObject().activeInHierarchy()) return detail::as<T>(c);
    return nullptr;
  }
  /// Every component of type T on live objects (active only unless asked), in creation order.
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : componentsOfType<T>())
      if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(detail::as<T>(c));
    return out;
  }
  /// Calls `fn(Object&)` for every object not yet destroyed, in creation order, until it returns false. Objects
  /// created meanwhile are not visited; nothing is copied (the per-frame form of liveObjects()).
  template <class Fn>
  void forEachLive(Fn&& fn) const {
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i)
      if (Object* o = objects_[i]; o && !o->destroyed() && !fn(*o)) return;
  }
  /// Every object not yet destroyed, in creation order (a copy: safe to create or destroy while walking it).
  std::vector<Object*> liveObjects() const;
  size_t objectCount() const { return liveCount_; }

  // Scenes ----------------------------------------------------------------------------------------------------
  /// Puts a scene in the build list at `index` (default: the next free one); returns its build index.
  /// Indexes left out stay empty, and a load of one is refused like an unknown scene.
  int addScene(const std::string& name, SceneBuilder build, int index = -1);
  /// True if a scene is registered at this build index.
  bool hasScene(int index) const;
  int sceneCount() const { return static_cast<int>(buildList_.size()); }
  /// Build index of a scene name, or -1.
  int buildIndexOf(const std::string& name) const;
  const std::string& sceneName(int index) const;
  /// Requests a load; it happens at the start of the next frame. Unknown index/name: logged, nothing loads.
  void loadScene(int index, LoadMode mode = LoadMode::Single);
  void loadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Asynchronous load: progress reaches 0.9 in the next frame, activation the frame after (if allowed).
  std::shared_ptr<AsyncOperation> loadSceneAsync(int index, LoadMode mode = LoadMode::Single);
  /// Build index / name of the active scene (-1 before the first load).
  int activeSceneIndex() const { return activeScene_; }
  /// Loads scene 0 (or `index`) right now, outside a frame (program start, tests).
  void loadSceneNow(int index, LoadMode mode = LoadMode::Single);

  // Frame -----------------------------------------------------------------------------------------------------
  /// Runs one frame of `dt` real seconds.
  void step(double dt);
  /// Runs frames of `dt` until `seconds` of unscaled time have passed.
  void runFor(double seconds, double dt = 0.02);

  // Services --------------------------------------------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Screen& screen() { return screen_; }
  Application& app() { return app_; }
  Log& log() { return log_; }
  /// What the components drew in the last immediate-mode GUI pass.
  GuiLayer& gui() { return gui_; }
  std::mt19937_64& random() { return random_; }
  void seed(uint64_t s) { random_.seed(s); }
  /// The global listener volume 0..1.
  float listenerVolume = 1;

  /// The stored settings. Throws MissingReference when no store is attached.
  Store& store();
  bool hasStore() const { return store_ != nullptr; }
  void setStore(std::unique_ptr<Store> s) { store_ = std::move(s); }
  /// The data directory (analytics, log); empty in tests without one.
  std::filesystem::path dataDir;

  /// No window shows this run (the headless program): what only a player would see is not kept up to date. A
  /// component type that declares `static constexpr bool displayOnly = true;` then gets no Update, LateUpdate,
  /// FixedUpdate or OnGUI (Awake, Start, timed calls and routines still run), so it must change nothing the
  /// simulation reads. Set before the first scene is built.
  void setHeadless(bool on) { headless_ = on; }
  bool headless() const { return headless_; }

  void setPhysics(PhysicsHook* p) { physics_ = p; }
  PhysicsHook* physics() const { return physics_; }

  /// Runs `fn` as a callback of `c` named `what`: an error is logged, never propagated.
  template <class F>
  void guarded(Component& c, const char* what, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      reportError(c, what, e.what());
    }
  }

  // Internal, used by Object and Component --------------------------------------------------------------------
  void registerComponent(Component& c);
  /// Drops the kept list of a tag (an object took or left it).
  void tagChanges(const std::string& tag) const;
  /// A component's started, enabled, destroyed or active state changed: the phases' runnable lists are stale.
  void runnableChanged() { ++runnableEpoch_; }
  void componentActivated(Component& c);
  void componentDeactivated(Component& c);
  void objectDeactivated(Object& o);
  void scheduleCall(Component& c, const std::string& method, double delay, double period);
  void cancelCalls(const Component& c, const std::string* method);
  bool hasCall(const Component& c, const std::string& method) const;
  uint64_t addRoutine(Component& c, Routine r);
  void stopRoutines(const Component& c, uint64_t id);  // id 0: all of that component's
  size_t pendingCallCount() const { return calls_.size(); }
  void reportError(const Component& c, const char* what, const char* message);

 private:
  struct Call {
    uint64_t id;
    Ref<Component> target;
    std::string method;
    double due;
    double period;  // < 0: once
  };
  struct RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    Routine routine;
  };
  struct PendingLoad {
    int index;
    LoadMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a plain load
    int framesWaited = 0;
  };

  void runPendingLoads();
  void performLoad(int index, LoadMode mode);
  void runStarts();
  void runPhase(uint8_t phase);
  void runCalls();
  void runRoutines();
  bool resumeRoutine(RoutineEntry& r);  // false when finished
  void flushDestroyed();
  void destroyNow(Object& o);
  void awakeAndEnable(Component& c);
  /// Live components that are a T, in creation order; kept per queried type until a T comes or goes, so a
  /// per-frame search does not walk every object of a level (and a checkpoint passed leaves other types' lists be).
  template <class T>
  const std::vector<Component*>& componentsOfType() const {
    const uint32_t key = detail::typeNumber<T>();
    if (key >= typeIndex_.size()) typeIndex_.resize(key + 1);
    TypeIndex& idx = typeIndex_[key];
    if (idx.valid) return idx.found;
    idx.found.clear();
    forEachLive([&](Object& o) {
      for (const auto& c : o.components())
        if (!c->destroyed_ && detail::isA<T>(*c)) idx.found.push_back(c.get());
      return true;
    });
    idx.matches = &detail::isA<T>;
    idx.valid = true;
    return idx.found;
  }
  /// Drops the kept lists of every type `c` is (it came or goes).
  void typeListsChange(const Component& c);

  Time time_;
  Input input_;
  Screen screen_;
  Application app_;
  Log log_;
  GuiLayer gui_;
  std::mt19937_64 random_{0};
  std::unique_ptr<Store> store_;
  PhysicsHook* physics_ = nullptr;
  bool headless_ = false;

  std::vector<Object*> objects_;  // creation order; null once gone
  struct TypeIndex {
    bool valid = false;
    bool (*matches)(const Component&) = nullptr;  // is a component one of this list's type
    std::vector<Component*> found;
  };
  mutable std::vector<TypeIndex> typeIndex_;  // by the queried type's number
  struct TagIndex {
    bool valid = false;
    std::vector<Object*> found;
  };
  mutable std::unordered_map<std::string, TagIndex> tagIndex_;  // by the queried tag
  size_t liveCount_ = 0;
  bool holes_ = false;  // objects_ or the updater lists hold nulls left by destroyNow
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_, guiUpdaters_;  // null once gone
  // Per phase, where in its list the components stand that could run when it was last built. It stays exact while
  // `runnableEpoch_` stands still: every change of a component's started, enabled, destroyed or active-in-hierarchy
  // state, every new component and every compaction moves it. Hidden objects' components then cost nothing per
  // frame, and the runnable ones are called without touching their objects first.
  struct RunnableIndex {
    struct Entry {
      Component* c;
      size_t at;  // its position in the phase's list
    };
    std::vector<Entry> entries;
    uint64_t builtAt = ~uint64_t(0);
  };
  RunnableIndex runnable_[4];
  uint64_t runnableEpoch_ = 0;
  std::vector<Ref<Component>> pendingStart_, startScratch_;
  bool startsMayBeReady_ = false;  // a component was added or activated since runStarts last looked
  std::vector<ObjectRef> destroyQueue_;
  struct DelayedDestroy {
    ObjectRef obj;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<Call> calls_;  // kept sorted by (due, id)
  uint64_t nextCallId_ = 1;
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;

  std::vector<SceneInfo> buildList_;
  std::vector<PendingLoad> pendingLoads_;
  int activeScene_ = -1;
  int buildingScene_ = -1;
  double physicsAccumulator_ = 0;
  Engine* previous_ = nullptr;
};

/// The debug log of the current engine (the game's "Debug.Log").
void debugLog(const std::string& line);

}  // namespace wh
