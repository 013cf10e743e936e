#pragma once
// The localization service: the phrase table, the current language, and the refresh of every localized label.
// One per program run, so the current language stays the same across scene loads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "packages/localization/PhraseTable.h"

namespace wh {

/// Phrases, the current language and the labels' refresh.
class Localization {
 public:
  /// The service of the process.
  static Localization& instance();

  /// The language shown before any is chosen.
  static constexpr const char* kDefaultLanguage = "English";
  /// The language whose texts are shaped right to left.
  static constexpr const char* kArabic = "Arabic";

  /// Reads the phrase table from a file; on failure logs the reason and keeps the table it had.
  bool loadPhrases(const std::filesystem::path& file);
  /// Replaces the phrase table; labels pick up their new texts on the next refresh.
  void setPhrases(PhraseTable table);
  const PhraseTable& phrases() const { return table_; }

  /// Makes a language of the table current; an unknown name is logged and changes nothing. Labels that are not
  /// refreshed explicitly catch up at the end of the frame.
  bool setCurrentLanguage(std::string_view name);
  /// The current language's name.
  const std::string& currentLanguage() const { return language_; }
  bool isRightToLeft() const { return language_ == kArabic; }

  /// The text of `key` in the current language, when the table has a non-empty one.
  std::optional<std::string> tryGetTranslation(std::string_view key) const;
  /// What a label shows when its phrase has no text in the current language: `labelFallback` if given, else the
  /// English text, else the key. Logs which one it used.
  std::string fallbackText(std::string_view key, std::string_view labelFallback = {}) const;

  /// Hands every localized label of the running engine (active or not) its current translation.
  void updateTranslations();
  /// Advances on every change of language or table; a label compares it with the one it last showed.
  uint64_t revision() const { return revision_; }

  /// Back to English with an empty table (tests).
  void reset();

 private:
  PhraseTable table_;
  std::string language_ = kDefaultLanguage;
  uint64_t revision_ = 1;
};

}  // namespace wh
