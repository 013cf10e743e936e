#include "game/localization/ChangeLanguage.h"

#include <string>

#include "engine/Engine.h"
#include "game/localization/LanguageNames.h"
#include "game/menu/PlayerPrefsManager.h"
#include "packages/localization/Localization.h"

namespace wh {

ChangeLanguage::ChangeLanguage() {
  bindMethod("ChangeCurrentLanguage", [this] { ChangeCurrentLanguage(); });
}

void ChangeLanguage::Start() { ChangeCurrentLanguage(PlayerPrefsManager::GetCurrentLanguage()); }

void ChangeLanguage::ChangeCurrentLanguage() {
  const int32_t stored = PlayerPrefsManager::GetCurrentLanguage();
  // Widened: a damaged stored value at the top of the range wraps to English instead of overflowing.
  const long long next = static_cast<long long>(stored) + 1;
  std::optional<std::string_view> chosen;
  if (next > 9) {
    CurrentLanguage = 0;
    chosen = languageName(0);
  } else {
    CurrentLanguage = static_cast<int32_t>(next);
    if (stored >= 0 && stored <= 8) chosen = languageName(next);  // below 0: stored, but no language for it
  }
  Localization& loc = Localization::instance();
  if (chosen) loc.setCurrentLanguage(*chosen);
  PlayerPrefsManager::SetCurrentLanguage(CurrentLanguage);
  loc.updateTranslations();
  debugLog("Language should get changed");
}

void ChangeLanguage::ChangeCurrentLanguage(int32_t _int) {
  if (auto name = languageName(_int)) Localization::instance().setCurrentLanguage(*name);
}

}  // namespace wh
