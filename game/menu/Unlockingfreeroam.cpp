/*
 * On a call to UnLocking, directly or by name, writes 1 under the configured key.
 */
#include "game/menu/Unlockingfreeroam.h"

#include "engine/PlayerPrefs.h"

namespace wh {

Unlockingfreeroam::Unlockingfreeroam() { bindMethod("UnLocking", [this] { UnLocking(); }); }

void Unlockingfreeroam::UnLocking() { PlayerPrefs::SetInt(unlock, 1); }

}  // namespace wh
