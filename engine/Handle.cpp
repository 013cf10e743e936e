#include "engine/Handle.h"

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SlotTable.h"

namespace wh::detail {

Object* resolveObject(uint32_t index, uint32_t generation) { return objectSlots().get(index, generation); }
Component* resolveComponent(uint32_t index, uint32_t generation) {
  return componentSlots().get(index, generation);
}
void throwMissing(const char* what) { throw MissingReference(std::string("MissingReference: ") + what); }

}  // namespace wh::detail

namespace wh {
ObjectRef::ObjectRef(Object* o) {
  if (o) {
    index_ = o->slotIndex();
    gen_ = o->slotGeneration();
  }
}
}  // namespace wh

namespace wh::detail {
SlotTable<Object>& objectSlots() {
  static SlotTable<Object> t;
  return t;
}
SlotTable<Component>& componentSlots() {
  static SlotTable<Component> t;
  return t;
}
}  // namespace wh::detail
