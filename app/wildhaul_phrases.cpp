// wildhaul-phrases: the translators' tool. `check` checks the phrase table (every key in every language, no empty
// text, every character drawable by the game's fonts); `show` prints what a label would show for a text or a
// phrase in a language, as text and as code points. Exit status: 0 ok, 1 problems found, 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/localization/LanguageNames.h"
#include "packages/localization/ArabicShaper.h"
#include "packages/localization/FontCoverage.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "packages/localization/PhraseCheck.h"
#include "packages/localization/PhraseTable.h"

namespace {

constexpr int kOk = 0, kProblems = 1, kBadArguments = 2;

// The one list behind both commands: check wants a text in each of these languages, and show
// accepts only these names for --lang.
std::vector<std::string> gameLanguages() { return {wh::kLanguageNames.begin(), wh::kLanguageNames.end()}; }

// fontPaths is taken by value because the default fonts are filled into it.
int runCheck(const std::string& tablePath, std::vector<std::string> fontPaths) {
  // A missing file counts as a wrong argument (2), while a file that is there but does not load
  // counts as a problem in the table (1).
  if (!std::filesystem::is_regular_file(tablePath)) {
    std::fprintf(stderr, "wildhaul-phrases: no phrase table at %s\n", tablePath.c_str());
    return kBadArguments;
  }
  std::string error;
  auto table = wh::PhraseTable::load(tablePath, error);
  if (!table) {
    std::printf("table: %s\n1 problem\n", error.c_str());
    return kProblems;
  }
  // Fonts given with --font replace the game's fonts; they are not added to them.
  if (fontPaths.empty())
    for (const auto& f : wh::FontCoverage::gameFonts()) fontPaths.push_back(f.string());
  wh::FontCoverage fonts;
  for (const std::string& f : fontPaths) {
    // One font that can't be loaded ends the check before a phrase is looked at, since the
    // coverage results would be wrong without it.
    if (!fonts.addFont(f, error)) {
      std::fprintf(stderr, "wildhaul-phrases: %s (scripts/setup.sh installs the game's fonts)\n", error.c_str());
      return kBadArguments;
    }
  }
  const auto problems = wh::checkPhrases(*table, gameLanguages(), &fonts);
  for (const auto& p : problems) std::printf("%s\n", p.describe().c_str());
  if (problems.empty()) {
    std::printf("%zu phrases in %zu languages: ok\n", table->keys().size(), table->languages().size());
    return kOk;
  }
  std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return kProblems;
}

int runShow(const std::string& tablePath, const std::string& language, std::string text, const std::string& key,
            bool tashkeel, bool westernDigits) {
  // True when both are empty and when both are given, so exactly one gets through. An empty text
  // argument counts as not given.
  if (text.empty() == key.empty()) {
    std::fprintf(stderr, "wildhaul-phrases show: give either a text or --key\n");
    return kBadArguments;
  }
  if (!key.empty()) {
    std::string error;
    auto table = wh::PhraseTable::load(tablePath, error);
    if (!table) {
      std::fprintf(stderr, "wildhaul-phrases: %s\n", error.c_str());
      return kBadArguments;
    }
    const std::string* found = table->find(key, language);
    if (!found) {
      std::fprintf(stderr, "wildhaul-phrases: no %s text for \"%s\"\n", language.c_str(), key.c_str());
      return kBadArguments;
    }
    // Copied here because table ends with this block; from now on a phrase and a typed text take
    // the same path.
    text = *found;
  }
  std::string shown;
  // The two flags matter only for Arabic and are ignored for other languages. Without them Arabic
  // also goes through shownText(), the plain label path. The last argument of shape() is the
  // opposite of the flag: --western-digits passes false.
  if (language == wh::Localization::kArabic && (tashkeel || westernDigits))
    shown = wh::ArabicShaper::shape(text, tashkeel, !westernDigits);
  else
    shown = wh::LocalizedText::shownText(text, language);
  std::printf("text: %s\ncode points: %s\n", shown.c_str(), wh::codePointsHex(shown).c_str());
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks the phrase table of Wild Haul and previews what a localized label shows.", "wildhaul-phrases"};
  app.require_subcommand(1, 1);
  // Lets --table also stand after the subcommand, as in "check --table x.json". It comes before
  // add_subcommand() because subcommands take this setting from their parent when they are
  // created.
  app.fallthrough();
  std::string tablePath = WILDHAUL_ASSETS_DIR "/localization/phrases.json";
  app.add_option("--table", tablePath, "phrase table (JSON)")->capture_default_str();

  std::vector<std::string> fontPaths;
  CLI::App* check = app.add_subcommand("check", "check the phrase table; exit 1 when problems are found");
  check->add_option("--font", fontPaths, "font file to check coverage against (repeatable; default: the game's)");

  // These stay empty unless given, which is how runShow() tells a text from a key.
  std::string language, text, key;
  bool tashkeel = false, westernDigits = false;
  CLI::App* show = app.add_subcommand("show", "print what a label shows for a text or a phrase");
  show->add_option("--lang", language, "language name")->required()->check(CLI::IsMember(gameLanguages()));
  show->add_option("text", text, "text in logical (typed) order");
  show->add_option("--key", key, "phrase key instead of a text");
  show->add_flag("--tashkeel", tashkeel, "Arabic: keep the marks (3D texts can)");
  show->add_flag("--western-digits", westernDigits, "Arabic: keep Western digits");

  // The two help exceptions derive from ParseError, so they must be caught first; otherwise asking
  // for help would end with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kBadArguments;
  }
  // The parser insists on exactly one subcommand, so if it is not check it is show.
  if (check->parsed()) return runCheck(tablePath, fontPaths);
  return runShow(tablePath, language, text, key, tashkeel, westernDigits);
}
