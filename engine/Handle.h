#pragma once
// Weak handles: an index plus a generation into the engine's slot tables, so a handle to a destroyed
// object or component reads empty instead of dangling.
#include <cstdint>
#include <typeinfo>

#include "engine/Errors.h"
#include "engine/SlotTable.h"

namespace wh {

class Object;
class Component;

namespace detail {
/// Looks up a live object / component slot; nullptr when the generation no longer matches.
inline Object* resolveObject(uint32_t index, uint32_t generation) { return objectSlots().get(index, generation); }
inline Component* resolveComponent(uint32_t index, uint32_t generation) {
  return componentSlots().get(index, generation);
}
[[noreturn]] void throwMissing(const char* what);
}  // namespace detail

/// Weak handle to a scene object.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* o);  // NOLINT: a raw object converts to its handle
  /// The object, or nullptr once destroyed.
  Object* get() const { return index_ ? detail::resolveObject(index_, gen_) : nullptr; }
  /// The object; throws MissingReference when empty.
  Object& operator*() const { return deref(); }
  Object* operator->() const { return &deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  void reset() { index_ = gen_ = 0; }

 private:
  Object& deref() const {
    Object* o = get();
    if (!o) detail::throwMissing("The object of this reference has been destroyed or was never set");
    return *o;
  }
  uint32_t index_ = 0, gen_ = 0;
};

/// Weak handle to a component of type T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);  // NOLINT: a raw component converts to its handle
  /// The component, or nullptr once it (or its object) is destroyed.
  T* get() const { return index_ ? static_cast<T*>(detail::resolveComponent(index_, gen_)) : nullptr; }
  T& operator*() const { return deref(); }
  T* operator->() const { return &deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void reset() { index_ = gen_ = 0; }

 private:
  T& deref() const {
    T* c = get();
    if (!c) detail::throwMissing(typeid(T).name());
    return *c;
  }
  uint32_t index_ = 0, gen_ = 0;
};

}  // namespace wh
