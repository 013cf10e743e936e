/*
 * Keeps the phrase table and current language, and resolves a key to text. Changes to either raise
 * revision_, which labels compare with their own copy to notice stale text; updateTranslations()
 * refreshes them at once instead. A lookup is two calls: tryGetTranslation() first, then
 * fallbackText() when it returns nothing.
 */
#include "packages/localization/Localization.h"

#include "engine/Engine.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

Localization& Localization::instance() {
  static Localization service;
  return service;
}

bool Localization::loadPhrases(const std::filesystem::path& file) {
  std::string error;
  auto table = PhraseTable::load(file, error);
  if (!table) {
    debugLog("Localization: phrase table not loaded: " + error);
    return false;
  }
  setPhrases(std::move(*table));
  return true;
}

void Localization::setPhrases(PhraseTable table) {
  table_ = std::move(table);
  ++revision_;
}

bool Localization::setCurrentLanguage(std::string_view name) {
  if (!table_.hasLanguage(name)) {
    debugLog("Localization: unknown language \"" + std::string(name) + "\", keeping " + language_);
    return false;
  }
  // Choosing the current language again succeeds without raising the revision, so labels are not
  // refreshed for nothing.
  if (language_ != name) {
    language_ = std::string(name);
    ++revision_;
  }
  return true;
}

std::optional<std::string> Localization::tryGetTranslation(std::string_view key) const {
  const std::string* text = table_.find(key, language_);
  // An empty cell counts as missing, so the caller moves on to the fallback instead of showing a
  // blank label.
  if (!text || text->empty()) return std::nullopt;
  return *text;
}

std::string Localization::fallbackText(std::string_view key, std::string_view labelFallback) const {
  const std::string k(key);
  if (!labelFallback.empty()) {
    debugLog("Localization: no " + language_ + " text for \"" + k + "\", showing the label's fallback");
    return std::string(labelFallback);
  }
  const std::string* english = table_.find(key, kDefaultLanguage);
  if (english && !english->empty()) {
    debugLog("Localization: no " + language_ + " text for \"" + k + "\", showing English");
    return *english;
  }
  debugLog("Localization: no text for \"" + k + "\", showing the key");
  return k;
}

void Localization::updateTranslations() {
  // Phrases and language can be set before an engine exists; there are no labels to refresh then.
  if (!Engine::hasCurrent()) return;
  for (LocalizedText* label : Engine::current().findObjectsOfType<LocalizedText>(true)) label->OnLocalize();
}

void Localization::reset() {
  table_ = PhraseTable();
  language_ = kDefaultLanguage;
  // The counter goes up rather than back to 1, so a label that last saw an earlier number still
  // finds a difference.
  ++revision_;
}

}  // namespace wh
