#pragma once
// The phrase table: every on-screen text of the game by key, in every language.
//
// File format (assets/localization/phrases.json, UTF-8 JSON):
//   {
//     "languages": ["English", "Chinese", ...],          // the language names, as the game selects them
//     "phrases": {
//       "pause.title": { "English": "Paused", "Chinese": "已暂停", ... },
//       ...
//     }
//   }
// A phrase maps language names to texts, written in logical (typed) order; Arabic is shaped when shown, never in
// the file. "\n" breaks a line. Keys are free text; the game uses "<screen>.<item>".
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

/// The texts of every phrase key in every language, as read from the phrase file.
class PhraseTable {
 public:
  /// Texts of one key by language name.
  using Entries = std::map<std::string, std::string, std::less<>>;

  /// Reads the table from JSON text; nullopt with `error` set when it is not a table of that shape.
  static std::optional<PhraseTable> parse(std::string_view json, std::string& error);
  /// Reads the table from a file; nullopt with `error` set when the file is missing or malformed.
  static std::optional<PhraseTable> load(const std::filesystem::path& file, std::string& error);

  /// The language names the table declares, in file order.
  const std::vector<std::string>& languages() const { return languages_; }
  bool hasLanguage(std::string_view name) const;
  /// The phrase keys in file order.
  const std::vector<std::string>& keys() const { return keys_; }
  bool hasKey(std::string_view key) const { return phrases_.find(key) != phrases_.end(); }
  /// The text of `key` in `language`, or nullptr when the key or that language's entry is absent.
  const std::string* find(std::string_view key, std::string_view language) const;
  /// Every entry of `key` (also under names the table does not declare), or nullptr for an unknown key.
  const Entries* entries(std::string_view key) const;
  /// Keys written more than once in the file (the last one wins).
  const std::vector<std::string>& duplicateKeys() const { return duplicates_; }

 private:
  std::vector<std::string> languages_;
  std::vector<std::string> keys_;
  std::map<std::string, Entries, std::less<>> phrases_;
  std::vector<std::string> duplicates_;
};

}  // namespace wh
