/*
 * Checks a parsed phrase table and gathers the faults of the whole table in one list instead of
 * stopping at the first. checkPhrases() looks at the languages and keys as a whole, then walks the
 * keys in file order and passes each text found under a declared language to checkText(). Font
 * coverage is tested on the text as LocalizedText would show it, not as it was typed.
 */
#include "packages/localization/PhraseCheck.h"

#include <cstdio>
#include <set>

#include "packages/localization/LocalizedText.h"
#include "packages/localization/Utf8.h"

namespace wh {

namespace {

std::string hex(char32_t c) {
  char buf[16];
  // Pads to four digits and grows beyond them: 0x41 gives U+0041, 0x1F600 gives U+1F600.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void checkText(const std::string& key, const std::string& lang, const std::string& text, const FontCoverage* fonts,
               std::vector<PhraseProblem>& out) {
  if (blank(text)) {
    out.push_back({key, lang, "empty text"});
    return;
  }
  bool valid = true;
  utf8::decode(text, &valid);
  // Stops before the font check, because decode() has put U+FFFD in place of the bad bytes and
  // that could be reported as a missing character.
  if (!valid) {
    out.push_back({key, lang, "not valid UTF-8"});
    return;
  }
  if (!fonts) return;
  // The set reports each uncovered character once per text, in code point order.
  std::set<char32_t> missing;
  for (char32_t c : utf8::decode(LocalizedText::shownText(text, lang)))
    if (c != U'\n' && !fonts->covers(c)) missing.insert(c);
  for (char32_t c : missing) {
    std::string shown;
    utf8::append(shown, c);
    out.push_back({key, lang, hex(c) + " '" + shown + "' is in none of the fonts"});
  }
}

}  // namespace

std::string PhraseProblem::describe() const {
  std::string line = key.empty() ? std::string("table") : key;
  if (!language.empty()) line += " [" + language + "]";
  return line + ": " + message;
}

std::vector<PhraseProblem> checkPhrases(const PhraseTable& table, const std::vector<std::string>& required,
                                        const FontCoverage* fonts) {
  std::vector<PhraseProblem> out;
  for (const std::string& lang : required)
    if (!table.hasLanguage(lang)) out.push_back({"", lang, "language missing from \"languages\""});
  for (const std::string& dup : table.duplicateKeys()) out.push_back({dup, "", "written more than once"});
  if (table.keys().empty()) out.push_back({"", "", "no phrases"});
  for (const std::string& key : table.keys()) {
    // Never null: parse() adds each key to the key list and the map together.
    const PhraseTable::Entries& entries = *table.entries(key);
    for (const std::string& lang : table.languages()) {
      const auto it = entries.find(lang);
      if (it == entries.end())
        out.push_back({key, lang, "missing"});
      else
        checkText(key, lang, it->second, fonts, out);
    }
    // Texts under undeclared names are reported by name only; their content is not checked.
    for (const auto& [lang, text] : entries)
      if (!table.hasLanguage(lang)) out.push_back({key, lang, "language not in \"languages\""});
  }
  return out;
}

std::string codePointsHex(std::string_view text) {
  std::string out;
  for (char32_t c : utf8::decode(text)) {
    if (!out.empty()) out.push_back(' ');
    out += hex(c);
  }
  return out;
}

}  // namespace wh
