#include "game/play/remove_arrowpointers.h"

#include "engine/Object.h"
#include "game/play/subObjective.h"

namespace wh {

void remove_arrowpointers::Update() {
  // The stop destroys itself 10 s after completing; by then the arrows are long gone.
  if (aro && aro->remove_pointers_activate) arrows->setActive(false);
}

}  // namespace wh
