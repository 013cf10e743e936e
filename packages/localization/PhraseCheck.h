#pragma once
// The translators' check of the phrase table, and the preview of what a label shows.
#include <string>
#include <string_view>
#include <vector>

#include "packages/localization/FontCoverage.h"
#include "packages/localization/PhraseTable.h"

namespace wh {

/// One fault of the phrase table.
struct PhraseProblem {
  std::string key;       ///< phrase key, empty for a fault of the whole table
  std::string language;  ///< language of the entry, empty when it is not about one entry
  std::string message;
  /// One line for a report: `key [Language]: message`.
  std::string describe() const;
};

/// Checks the table: it declares every language of `required`; every key has a non-empty text in every declared
/// language and none under an undeclared name; no key is written twice; texts are valid UTF-8; and, when `fonts`
/// is given, every character a label would draw (after Arabic shaping) is covered by them.
std::vector<PhraseProblem> checkPhrases(const PhraseTable& table, const std::vector<std::string>& required,
                                        const FontCoverage* fonts);

/// The code points of a UTF-8 text in hexadecimal: "U+0041 U+FEFB".
std::string codePointsHex(std::string_view text);

}  // namespace wh
