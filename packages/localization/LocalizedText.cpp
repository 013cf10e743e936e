/*
 * Puts the current translation of a phrase on the object's Text. Setting the term, starting, and a
 * late update that sees a new revision all lead to OnLocalize(), which falls back through the
 * service when there is no translation.
 */
#include "packages/localization/LocalizedText.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "packages/localization/ArabicShaper.h"
#include "packages/localization/Localization.h"

namespace wh {

void LocalizedText::setTerm(std::string key) {
  term = std::move(key);
  OnLocalize();
}

std::string LocalizedText::shownText(std::string_view text, std::string_view language) {
  if (language == Localization::kArabic) return ArabicShaper::shape(text);
  return std::string(text);
}

void LocalizedText::OnLocalize() {
  Localization& loc = Localization::instance();
  // Recorded before the early returns, so a label without a term or Text does not retry every
  // frame; it waits for the next revision or a direct call.
  shownRevision_ = loc.revision();
  if (term.empty()) return;  // not set up yet
  Text* label = gameObject().getComponent<Text>();
  if (!label) return;
  if (auto translation = loc.tryGetTranslation(term)) {
    if (loc.currentLanguage() == Localization::kArabic) {
      label->text = shownText(*translation, loc.currentLanguage());
      debugLog("Arabic fixer, Called");
    } else {
      label->text = std::move(*translation);
    }
  } else {
    label->text = loc.fallbackText(term, fallbackText);
  }
}

void LocalizedText::Start() { OnLocalize(); }

void LocalizedText::LateUpdate() {
  if (shownRevision_ != Localization::instance().revision()) OnLocalize();
}

}  // namespace wh
