/*
 * Turns the stored switch into marker visibility; without a key it counts as on.
 */
#include "game/menu/OnOffMarker.h"

#include "engine/Object.h"
#include "game/PrefKeys.h"

namespace wh {

void OnOffMarker::OnEnable() { refresh(); }

void OnOffMarker::refresh() {
  const bool isOn = !key || key->get() == 0;
  if (on) on->setActive(isOn);
  if (off) off->setActive(!isOn);
}

}  // namespace wh
