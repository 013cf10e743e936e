#pragma once
// Scene objects: a name, a tag, an active flag, a transform with parent and children, and the components
// they own.
#include <atomic>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace wh {

class Engine;

namespace detail {
inline std::atomic<uint32_t> nextTypeNumber{0};
/// A dense number per concrete component type, given when its first component is attached.
template <class T>
uint32_t typeNumber() {
  static const uint32_t n = nextTypeNumber++;
  return n;
}
/// True if `c` is a T (or derived). The answer is remembered per concrete type, by its dense number, so a
/// per-frame lookup costs one indexed read and casts at most once per type ever.
template <class T>
bool isA(const Component& c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return true;  // every component is a Component
  } else {
    thread_local std::vector<int8_t> known;  // by type number: -1 not asked yet, else the answer
    const uint32_t n = c.typeNumber();
    if (n < known.size() && known[n] >= 0) return known[n] != 0;
    const bool yes = dynamic_cast<const T*>(&c) != nullptr;
    if (n >= known.size()) known.resize(n + 1, -1);
    known[n] = yes ? 1 : 0;
    return yes;
  }
}
/// `c` as a T, once isA said it is one.
template <class T>
T* as(Component* c) {
  if constexpr (requires { static_cast<T*>(c); })
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}
}  // namespace detail

/// Which per-frame callbacks a component type overrides (bit flags, so the engine skips the others).
enum ComponentPhase : uint8_t {
  kPhaseUpdate = 1,
  kPhaseLateUpdate = 2,
  kPhaseFixedUpdate = 4,
  kPhaseGUI = 8,
  kPhaseStart = 16,
  kPhaseDisplayOnly = 32  ///< the type declares `static constexpr bool displayOnly = true;`
};

template <class T>
constexpr uint8_t phasesOf() {
  uint8_t p = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= kPhaseLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) p |= kPhaseGUI;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) p |= kPhaseStart;
  if constexpr (requires { T::displayOnly; })
    if constexpr (T::displayOnly) p |= kPhaseDisplayOnly;
  return p;
}

/// A scene object. Created and destroyed through the Engine; game code keeps ObjectRef handles to it.
class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool compareTag(const std::string& t) const { return tag_ == t; }
  /// Free-form layer number (the physics uses it for ray masks).
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object and its subtree; runs OnEnable / OnDisable where the hierarchy state changes.
  void setActive(bool on);

  /// Re-parents; with `worldPositionStays` the world pose is kept.
  void setParent(Object* parent, bool worldPositionStays = true);
  Object* parent() const;
  const std::vector<Object*>& children() const { return children_; }
  /// Child by name, or a slash-separated path of names ("Body/Wiper L").
  Object* findChild(const std::string& path) const;
  /// Root of this object's hierarchy.
  Object& root();

  /// Adds a component; Awake and OnEnable run at once if the object is active.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c), phasesOf<T>(), detail::typeNumber<T>());
    return ref;
  }
  /// First component of type T (or derived), or nullptr.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_ && detail::isA<T>(*c)) return detail::as<T>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    appendComponents(out);
    return out;
  }
  /// Appends the components of type T to `out`, for callers that keep a buffer.
  template <class T>
  void appendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->destroyed_ && detail::isA<T>(*c)) out.push_back(detail::as<T>(c.get()));
  }
  /// Searches this object and its descendants, depth first; inactive ones only if asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Object* ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Object* ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  /// Searches this object and its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Build-list index of the scene that made the object.
  int sceneIndex() const { return scene_; }
  bool survivesLoads() const { return survivesLoads_; }
  bool destroyed() const { return destroyed_; }

  uint32_t slotIndex() const { return slot_; }
  uint32_t slotGeneration() const { return gen_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> c, uint8_t phases, uint32_t typeNumber);
  void refreshHierarchyActive(bool parentActive);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool survivesLoads_ = false;
  int scene_ = -1;
  uint32_t slot_ = 0, gen_ = 0;
  size_t listedAt_ = 0;  // where it stands in the engine's list of objects (kept by the engine)
};

}  // namespace wh
