#pragma once
// Components: the behaviour attached to scene objects, driven by the engine's frame (see Engine.h for the order).
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace wh {

class Engine;
class Object;
class Transform;
class Collider;

/// Base of every component. Callbacks are public so the engine can tell which ones a type overrides.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  /// The component's type name, for log lines.
  const std::string& typeName() const;

  /// A disabled component gets no Start/Update/LateUpdate; timed calls still fire.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// Destroyed, waiting to be freed at the end of the frame.
  bool destroyed() const { return destroyed_; }

  // Lifecycle callbacks (rule: Awake, OnEnable on creation; Start before the first frame; see Engine.h).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Trigger volume callbacks, after each physics step; `other` is the collider that entered the volume.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

  /// Makes `fn` callable by name: timed calls, button bindings and calls from other components use it.
  void bindMethod(const std::string& name, std::function<void()> fn);
  /// Calls a bound method by name; false (and a log line) if there is none.
  bool callMethod(const std::string& name);
  bool hasMethod(const std::string& name) const { return methods_.count(name) != 0; }

  /// Timed calls of a bound method, in scaled game time.
  void invoke(const std::string& method, double delay);
  void invokeRepeating(const std::string& method, double delay, double period);
  void cancelInvoke();
  void cancelInvoke(const std::string& method);
  bool isInvoking(const std::string& method) const;

  /// Starts a routine: it runs at once up to its first wait. Returns an id for stopRoutine.
  uint64_t startRoutine(Routine routine);
  void stopRoutine(uint64_t id);
  void stopAllRoutines();

  /// Handle data (for Ref<T>).
  uint32_t slotIndex() const { return slot_; }
  uint32_t slotGeneration() const { return gen_; }
  /// Dense number of this component's concrete type (for cached type tests).
  uint32_t typeNumber() const { return typeNumber_; }

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  uint32_t slot_ = 0, gen_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  uint8_t phases_ = 0;          // which per-frame callbacks this type overrides
  uint32_t listedAt_[4] = {};   // where it stands in the engine's Update, LateUpdate, FixedUpdate and OnGUI lists
  uint32_t typeNumber_ = 0;
  mutable std::string typeName_;
  std::unordered_map<std::string, std::function<void()>> methods_;
};

template <class T>
Ref<T>::Ref(T* c) {
  if (c) {
    index_ = c->slotIndex();
    gen_ = c->slotGeneration();
  }
}

}  // namespace wh
