// The level report: plays every level with the built-in driver (child copies of the game, side by side) and
// writes the level table of assets/levels/README.md, or plays the whole matrix of levels and vehicles.
//   wildhaul-levels report [--write | --check]   one run per level: its first fleet vehicle, the report's seed
//   wildhaul-levels matrix                       every level with every vehicle its fleet offers
// Either fails (exit 1) when a level is lost, or cleared with less than kMinSecondsLeft on the clock.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <CLI/CLI.hpp>

#include "app/lib/series/LevelRun.h"
#include "app/lib/series/LevelSeries.h"
#include "app/lib/series/LevelTable.h"
#include "content/levels/LevelFileError.h"

namespace fs = std::filesystem;
using namespace wh::series;

namespace {

// The game's binary is built beside this one.
fs::path siblingGame() {
  // The error_code overload keeps a failed lookup from throwing; the program then falls back to
  // the bare name "wildhaul" without a directory.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path("wildhaul") : self.parent_path() / "wildhaul";
}

// Copies the whole file through its stream buffer. A file that can't be opened gives an empty
// string, which report() then turns into its "no level table markers" exit.
std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Plays one run per level, prints the results, then does one of three things with the fresh table:
// prints it, compares it with the README, or puts it in. Returns 0 when all is well, 1 for a
// failed run or an outdated table, and 2 when the README has no markers.
int report(const fs::path& game, const fs::path& readme, bool write, bool check, int jobs) {
  const auto levels = levelSeries();
  // specs and countdowns grow together, so the same index means the same run in both; runs has to
  // line up with levels in the same way for readmeTable().
  std::vector<LevelRunSpec> specs;
  std::vector<int> countdowns;
  for (const SeriesLevel& l : levels) {
    // front() on an empty vector is undefined, so a level without a fleet list is run with vehicle
    // 0.
    specs.push_back({l.number, l.vehicles.empty() ? 0 : l.vehicles.front(), kReportSeed, 0});
    countdowns.push_back(l.countdown);
  }
  const auto runs = runLevels(game, specs, countdowns, jobs);
  // The results go to stderr, which leaves stdout with nothing but the table when no flag is
  // given.
  std::cerr << resultsTable(runs);
  const std::string table = readmeTable(levels, runs);
  bool failed = false;
  for (const auto& r : runs) {
    // Both tests are needed: tightness() is empty for a run that did not end cleared, so a lost
    // level has to be caught by its problem text.
    if (!r.problem.empty()) failed = true;
    if (const std::string tight = tightness(r); !tight.empty()) {
      std::cerr << "wildhaul-levels: too tight: " << tight << " s\n";
      failed = true;
    }
  }
  if (!write && !check) {
    std::cout << table << "\n";
    return failed ? 1 : 0;
  }
  const std::string text = readText(readme);
  const auto replaced = replaceMarkedTable(text, table);
  if (!replaced) {
    std::cerr << "wildhaul-levels: " << readme.string() << " has no level table markers\n";
    return 2;
  }
  if (check) {
    // The swap leaves the text around the markers alone, so the whole texts are equal exactly when
    // the table is current. A current table still gives 1 if a run failed.
    if (*replaced == text) return failed ? 1 : 0;
    std::cerr << "wildhaul-levels: the level table of " << readme.string()
              << " is out of date; run wildhaul-levels report --write\n"
              << table << "\n";
    return 1;
  }
  // Checked before anything is written, so a table with a lost or too tight level never replaces
  // the one in the README.
  if (failed) {
    std::cerr << "wildhaul-levels: a run failed; the README is left as it was\n";
    return 1;
  }
  // The text is written to a sibling such as README.md.new and then renamed over the README. Being
  // in the same directory, the rename needs no copying, and the README itself is never open half
  // written.
  const fs::path tmp = readme.string() + ".new";
  std::ofstream(tmp) << *replaced;
  fs::rename(tmp, readme);
  std::cout << "wrote the level table of " << readme.string() << "\n";
  return 0;
}

// Unlike report(), this touches no README and prints its results to stdout, as they are its
// product. Returns 1 if at least one run was not cleared or was too tight, otherwise 0.
int matrix(const fs::path& game, int jobs) {
  std::vector<LevelRunSpec> specs;
  std::vector<int> countdowns;
  // A level with three vehicles adds three specs, each paired with that level's countdown; a level
  // with an empty fleet adds none here, where report() would still run it with vehicle 0.
  for (const SeriesLevel& l : levelSeries())
    for (int v : l.vehicles) {
      specs.push_back({l.number, v, kReportSeed, 0});
      countdowns.push_back(l.countdown);
    }
  const auto runs = runLevels(game, specs, countdowns, jobs);
  std::cout << resultsTable(runs);
  int rc = 0;
  for (const auto& r : runs) {
    if (!r.cleared) rc = 1;
    if (const std::string tight = tightness(r); !tight.empty()) {
      std::cerr << "wildhaul-levels: too tight: " << tight << " s\n";
      rc = 1;
    }
  }
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the levels with the built-in driver and reports how they went."};
  cli.require_subcommand(1);
  // The defaults are set before parsing, and an option given on the command line overwrites them.
  // --game and --jobs belong to the program and not to a subcommand, so they go before "report" or
  // "matrix".
  fs::path game = siblingGame();
  int jobs = defaultJobs();
  cli.add_option("--game", game, "The game's binary (default: wildhaul beside this program)")->check(CLI::ExistingFile);
  cli.add_option("--jobs", jobs, "Runs side by side (default: one per core, or $WILDHAUL_JOBS)")
      ->check(CLI::Range(1, 256));
  auto* rep = cli.add_subcommand("report", "One run per level; print the README's level table");
  fs::path readme = fs::path(WILDHAUL_ASSETS_DIR) / "levels" / "README.md";
  bool write = false, check = false;
  rep->add_option("--readme", readme, "The README to write or check")->check(CLI::ExistingFile);
  auto* w = rep->add_flag("--write", write, "Rewrite the table between the README's markers");
  // Giving both flags is a parse error, so report() never has to choose between writing and
  // checking.
  rep->add_flag("--check", check, "Exit 1 when the README's table differs from the runs")->excludes(w);
  auto* mat = cli.add_subcommand("matrix", "Every level with every vehicle its fleet offers; print the results");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error and gives 0 for help. Its other codes are folded into 2,
    // which keeps 1 for levels that failed.
    const int rc = cli.exit(e);
    return rc == 0 ? 0 : 2;
  }
  try {
    if (rep->parsed()) return report(game, readme, write, check, jobs);
    if (mat->parsed()) return matrix(game, jobs);
  } catch (const wh::LevelFileError& e) {
    std::cerr << "wildhaul-levels: bad level file: " << e.what() << "\n";
    return 1;
  }
  return 2;
}
