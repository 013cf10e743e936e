#pragma once
// Base of components of which at most one should be alive: the first one found stays, later copies destroy
// their scene objects, and asking for the instance when none exists makes one. With `Persistent` the
// instance's scene object survives scene loads.
//
// The base acts in Awake and OnDestroy; a derived class that overrides either must call the base first.
// Scene values such as `Persistent` must be set before the object is activated (build the object inactive,
// add the components, set the fields, then activate it), since Awake runs on activation.
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace wh {

/// The template-name attribute: a class carries it by declaring `static PrefabAttribute prefabAttribute()`;
/// the instance is then made from the resource template of that name.
struct PrefabAttribute {
  std::string Name;
  PrefabAttribute() = default;
  explicit PrefabAttribute(std::string name) : Name(std::move(name)) {}
};

namespace detail {
/// "AdsManager" for wh::AdsManager.
std::string unqualifiedTypeName(const std::type_info& type);
std::string singletonDuplicateWarning(const std::string& type);
std::string singletonMissingPrefab(const std::string& prefab, const std::string& type);
/// `a` is `b` or one of its ancestors (destroying `a` would take `b` with it).
bool isSelfOrAncestor(const Object& a, const Object& b);
}  // namespace detail

template <class T>
class Singleton : public Component {
 public:
  /// The one live instance; found or made on first use. Empty (nullptr) once the stored one is destroyed.
  static T* Instance() {
    if (!instantiated_) CreateInstance();
    return _instance.get();
  }
  /// An instance has been found or made and not destroyed since.
  static bool Instantiated() { return instantiated_; }
  /// An instance of T has been destroyed since the last creation.
  static bool Destroyed() { return destroyed_; }

  /// Finds the instance among the active components of type T, or makes one.
  static void CreateInstance();

  /// Does nothing: `Instance()->Touch()` only makes sure an instance exists.
  void Touch() {}

  /// This component's scene object survives scene loads (scene value).
  bool Persistent = false;

  void Awake() override;
  void OnDestroy() override;

  /// Forgets the class-wide values, as at the start of a run (a new engine in the same process: tests).
  static void resetClassState() {
    _instance.reset();
    instantiated_ = false;
    destroyed_ = false;
  }

  /// The stored instance; a weak handle, so a destroyed one reads empty instead of dangling.
  inline static Ref<T> _instance;

 private:
  // Leaves a copy that is about to go unable to act in the rest of its last frame: a doomed duplicate must
  // not serve requests or reset class-wide values.
  static void retire(Component& c, bool destroyObject) {
    c.setEnabled(false);
    if (destroyObject) c.engine().destroy(c.gameObject());
  }

  inline static bool instantiated_ = false;
  inline static bool destroyed_ = false;
};

template <class T>
void Singleton<T>::CreateInstance() {
  if (destroyed_) return;
  Engine& e = Engine::current();
  std::vector<T*> found;
  for (T* t : e.findObjectsOfType<T>())
    if (t->isActiveAndEnabled()) found.push_back(t);
  const std::string type = detail::unqualifiedTypeName(typeid(T));

  if (found.empty()) {
    std::string prefab;
    if constexpr (requires { T::prefabAttribute(); }) prefab = T::prefabAttribute().Name;
    Object* obj = nullptr;
    if (!prefab.empty()) {
      const Template* t = Resources::find(prefab);
      if (!t) throw std::runtime_error(detail::singletonMissingPrefab(prefab, type));
      obj = &(*t)(e);
      obj->setName(prefab);
    } else {
      obj = &e.createObject(type);
    }
    // Building the object may already have stored an instance (a persistent component finds itself).
    if (!_instance) {
      T* c = obj->getComponent<T>();
      if (!c) c = &obj->addComponent<T>();
      _instance = Ref<T>(c);
    }
  } else {
    if (found.size() > 1) {
      debugLog(detail::singletonDuplicateWarning(type));
      Object& kept = found.front()->gameObject();
      for (size_t i = 1; i < found.size(); ++i) {
        Object& extra = found[i]->gameObject();
        // An extra that shares the kept one's object (or sits above it) is only switched off.
        retire(*found[i], !detail::isSelfOrAncestor(extra, kept));
      }
    }
    _instance = Ref<T>(found.front());
    found.front()->gameObject().setActive(true);
  }
  instantiated_ = true;
  destroyed_ = false;
}

template <class T>
void Singleton<T>::Awake() {
  if (_instance) {
    if (Persistent) engine().dontDestroyOnLoad(gameObject());
    if (static_cast<Component*>(_instance.get()) != static_cast<Component*>(this)) retire(*this, true);
  } else if (Persistent) {
    CreateInstance();
    engine().dontDestroyOnLoad(gameObject());
  }
}

template <class T>
void Singleton<T>::OnDestroy() {
  destroyed_ = true;
  instantiated_ = false;
}

}  // namespace wh
