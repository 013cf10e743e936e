/*
 * Stores 1 under "Tutorial" in the preferences; the panels themselves are not touched.
 */
#include "game/play/introTabScript.h"

#include "engine/PlayerPrefs.h"

namespace wh {

void introTabScript::TutorialsEnd() { PlayerPrefs::SetInt("Tutorial", 1); }

}  // namespace wh
