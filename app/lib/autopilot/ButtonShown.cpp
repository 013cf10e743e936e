#include "app/lib/autopilot/ButtonShown.h"

#include "engine/Engine.h"
#include "engine/ui/UI.h"

namespace wh::autopilot {

bool buttonShown(const Engine& e, std::string_view name) {
  // The drawn list holds the enabled elements of active objects; its order only matters to what covers what.
  for (const Button* b : e.findObjectsOfType<Button>())
    if (tappable(*b) && b->gameObject().name() == name) return true;
  return false;
}

bool tappable(const Button& b) { return b.enabled() && b.interactable; }

}  // namespace wh::autopilot
