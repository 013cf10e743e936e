/*
 * Registers `UnLocking` by name; each call writes 1 again, so repeats change nothing.
 */
#include "game/menu/Unlockingfreeroam.h"

#include "game/PrefKeys.h"

namespace wh {

Unlockingfreeroam::Unlockingfreeroam() {
  bindMethod("UnLocking", [this] { UnLocking(); });
}

void Unlockingfreeroam::UnLocking() { prefs::configuredInt(unlock).set(1); }

}  // namespace wh
