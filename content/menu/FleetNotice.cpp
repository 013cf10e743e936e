/*
 * Keeps a showroom label in step with the chosen level's fleet. refresh runs on enabling and on
 * each update, returns at once while the stored level is unchanged, and otherwise asks fleetOf for
 * the kind and turns it into a term. fleetOf reads a level file once and answers from known_
 * afterwards.
 */
#include "content/menu/FleetNotice.h"

#include <filesystem>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

FleetKind FleetNotice::fleetOf(int n) {
  auto it = known_.find(n);
  if (it != known_.end()) return it->second;
  FleetKind kind = FleetKind::any;
  try {
    if (const auto file = levelFileOf(n); std::filesystem::exists(file)) kind = loadLevelFile(file).fleet;
  } catch (const LevelFileError&) {
    // A broken file stops the level itself with its own message; the showroom just says nothing.
  }
  // Failures are remembered too: a level without a readable file stays at any and is not tried
  // again.
  return known_[n] = kind;
}

void FleetNotice::refresh() {
  const int level = prefs::LoadLevel.get();
  if (level == shownLevel_) return;
  shownLevel_ = level;
  const char* key = fleetNoticeKey(fleetOf(level));
  auto* text = gameObject().getComponent<Text>();
  // An empty key leaves the old term in place, and the next line then hides the text.
  if (auto* localized = gameObject().getComponent<LocalizedText>(); localized && *key) localized->setTerm(key);
  if (text) text->setEnabled(*key != '\0');
}

}  // namespace wh
