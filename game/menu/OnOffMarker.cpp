/*
 * Reads the stored integer and switches the two markers oppositely, skipping one left unset.
 */
#include "game/menu/OnOffMarker.h"

#include "engine/PlayerPrefs.h"

namespace wh {

void OnOffMarker::OnEnable() { refresh(); }

void OnOffMarker::refresh() {
  const bool isOn = PlayerPrefs::GetInt(key) == 0;
  if (on) on->setActive(isOn);
  if (off) off->setActive(!isOn);
}

}  // namespace wh
