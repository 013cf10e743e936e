/*
 * Stores 1 in the Tutorial preference without touching the panels themselves.
 */
#include "game/play/introTabScript.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

void introTabScript::TutorialsEnd() { prefs::Tutorial.set(1); }

}  // namespace wh
