/*
 * Reads the JSON phrase table into memory and answers lookups by key and language. Loading hands
 * the file's text to the parser, which checks the structure step by step and gives up at the first
 * fault with a message and no table. Repeated keys and language names are not fatal: they are
 * collected during parsing and travel with the finished table.
 */
#include "packages/localization/PhraseTable.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace wh {

namespace {

using Json = nlohmann::ordered_json;

// Spots keys written twice in one object, which a JSON reader otherwise drops silently.
struct DuplicateWatch {
  // One set per object still open, innermost last, so the same language under two phrases is no
  // duplicate.
  std::vector<std::set<std::string>> open;
  std::string phrase;  // key being read inside "phrases"
  std::vector<std::string> found;

  // For a key, depth counts the containers around it: 1 for "phrases" itself, 2 for a phrase key,
  // 3 for a language. A second "English" under phrase "a" is therefore recorded as "a [English]".
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: open.emplace_back(); break;
      case Json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key: {
        const std::string key = parsed.is_string() ? parsed.get<std::string>() : std::string();
        if (depth == 2) phrase = key;
        if (!open.empty() && !open.back().insert(key).second) {
          if (depth == 2)
            found.push_back(key);
          else if (depth == 3)
            found.push_back(phrase + " [" + key + "]");
          else
            found.push_back(key);
        }
        break;
      }
      default: break;
    }
    // Returning false would drop the value from the parsed document.
    return true;
  }
};

}  // namespace

std::optional<PhraseTable> PhraseTable::parse(std::string_view json, std::string& error) {
  DuplicateWatch watch;
  Json doc = Json::parse(
      json.begin(), json.end(), [&watch](int d, Json::parse_event_t e, Json& p) { return watch(d, e, p); },
      /*allow_exceptions=*/false);
  // With exceptions off, a syntax error shows up only as a discarded value.
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "the table must be a JSON object with \"languages\" and \"phrases\"";
    return std::nullopt;
  }
  PhraseTable table;
  table.duplicates_ = std::move(watch.found);

  const auto langs = doc.find("languages");
  if (langs == doc.end() || !langs->is_array() || langs->empty()) {
    error = "\"languages\" must be a non-empty list of language names";
    return std::nullopt;
  }
  for (const auto& l : *langs) {
    if (!l.is_string() || l.get<std::string>().empty()) {
      error = "\"languages\" must hold only non-empty names";
      return std::nullopt;
    }
    const std::string name = l.get<std::string>();
    if (table.hasLanguage(name))
      table.duplicates_.push_back("languages [" + name + "]");
    else
      table.languages_.push_back(name);
  }

  const auto phrases = doc.find("phrases");
  if (phrases == doc.end() || !phrases->is_object()) {
    error = "\"phrases\" must be an object of phrase keys";
    return std::nullopt;
  }
  for (const auto& [key, texts] : phrases->items()) {
    if (!texts.is_object()) {
      error = "phrase \"" + key + "\" must be an object of language names and texts";
      return std::nullopt;
    }
    Entries entries;
    // Language names are not compared with the declared list, so a text under an undeclared name
    // is stored too.
    for (const auto& [lang, text] : texts.items()) {
      if (!text.is_string()) {
        error = "phrase \"" + key + "\" [" + lang + "] must be a text";
        return std::nullopt;
      }
      entries[lang] = text.get<std::string>();
    }
    table.keys_.push_back(key);
    table.phrases_[key] = std::move(entries);
  }
  return table;
}

std::optional<PhraseTable> PhraseTable::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto table = parse(text.str(), error);
  // The parser knows nothing of the file, so its path is put in front here.
  if (!table) error = file.string() + ": " + error;
  return table;
}

bool PhraseTable::hasLanguage(std::string_view name) const {
  return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

// Null means the key or the language entry is missing; an empty text still gives a non-null
// pointer. The result points into the table and must not outlive it.
const std::string* PhraseTable::find(std::string_view key, std::string_view language) const {
  const auto p = phrases_.find(key);
  if (p == phrases_.end()) return nullptr;
  const auto t = p->second.find(language);
  return t == p->second.end() ? nullptr : &t->second;
}

const PhraseTable::Entries* PhraseTable::entries(std::string_view key) const {
  const auto p = phrases_.find(key);
  return p == phrases_.end() ? nullptr : &p->second;
}

}  // namespace wh
