#pragma once
// The localized label: a UI text that shows one phrase of the table in the current language.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace wh {

/// Sets the `Text` on its object to the text of `term` in the current language, shaped when that is Arabic.
/// Refreshed by `Localization::updateTranslations`, when it starts, and at the end of any frame in which the
/// language or the table changed without a refresh.
class LocalizedText : public Component {
 public:
  /// The phrase key.
  std::string term;
  /// Shown (unshaped) when the phrase has no text in the current language; empty: English, then the key.
  std::string fallbackText;

  /// Sets the phrase key and shows its text at once.
  void setTerm(std::string key);
  /// Takes the current translation of `term` and puts it on the object's `Text`.
  void OnLocalize();
  /// What a label shows for a translation in `language`: shaped for Arabic, unchanged otherwise.
  static std::string shownText(std::string_view text, std::string_view language);

  void Start() override;
  void LateUpdate() override;

 private:
  uint64_t shownRevision_ = 0;
};

}  // namespace wh
