#include "app/lib/autopilot/ButtonShown.h"

#include "engine/Engine.h"
#include "engine/ui/UI.h"

namespace wh::autopilot {

bool buttonShown(const Engine& e, std::string_view name) {
  // The drawn list holds the enabled elements of active objects; its order only matters to what covers what.
  for (const Button* b : e.findObjectsOfType<Button>())
    if (b->enabled() && b->interactable && b->gameObject().name() == name) return true;
  return false;
}

}  // namespace wh::autopilot
