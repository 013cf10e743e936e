/*
 * Captures an object's slot index and generation for later weak lookup, and raises
 * MissingReference when an empty handle is used.
 */
#include "engine/Handle.h"

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace wh::detail {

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
