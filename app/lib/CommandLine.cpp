/*
 * Turns the program's arguments into a checked CommandLine. Options are parsed first, then the
 * assets directory is settled and tested, and last the script is read and parsed or the recording
 * loaded. A failure at any of these steps prints its reason and returns 2, help and version return
 * 0, and an empty result lets the run go on. A recording's start options overwrite the parsed
 * ones, so callers read `options` the same way for both kinds of run.
 */
#include "app/lib/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <CLI/CLI.hpp>

#include "content/AssetsDir.h"

namespace fs = std::filesystem;

namespace wh {

namespace {

// A script is a short list of commands: anything larger (a device, a huge file) is refused before it is read
// whole. Returns why the file cannot serve, or nothing with its text in `text`.
std::string readScriptFile(const std::string& path, std::string& text) {
  constexpr size_t kMaxScriptBytes = 1u << 20;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  // One byte more than allowed is asked for, so size is judged by what arrives: 1048576 bytes
  // pass, while 1048577 fill the buffer and are refused. This also bounds a device that never
  // ends.
  text.assign(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the eof and fail bits, which is the normal case here, so
  // only bad() counts as a read error.
  if (in.bad()) return "cannot be read";
  if (static_cast<size_t>(in.gcount()) > kMaxScriptBytes) return "larger than 1 MB, which no script of commands is";
  // Cuts off the zero bytes the buffer was filled with; the parser would otherwise see them as
  // text.
  text.resize(static_cast<size_t>(in.gcount()));
  return {};
}

}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, CommandLine& out) {
  Options& opt = out.options;
  // The options below write straight into `opt`, and one that is not given keeps the default from
  // Options.
  CLI::App cli{"Wild Haul: a heavy truck, caged animals, a countdown and a parking bay."};
  cli.set_version_flag("--version", std::string("wildhaul ") + replayGameVersion(),
                       "Print the game's version and exit");
  cli.add_flag("--headless", opt.headless, "Run without a window, with a fixed frame time, as fast as possible");
  // An empty path would mean the default save (or no recording at all) without saying so.
  const CLI::Validator notEmpty(
      [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : std::string(); }, "PATH");
  // The check runs only on a value that was typed, so leaving the option out still gives the empty
  // default.
  cli.add_option("--data-dir", opt.dataDir, "Where settings.db, the log and analytics.jsonl live")->check(notEmpty);
  cli.add_option("--assets-dir", opt.assetsDir,
                 "Where the game's levels, phrases and music are (default: beside the program, then the source tree)");
  cli.add_option("--seed", opt.seed, "Seed of the run's random source (same input + same seed = same run)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // The plain conversion wraps "-1" and numbers past the top round to other seeds.
            uint64_t v = 0;
            // from_chars takes no minus sign for an unsigned type, so "-1" converts nothing. "12x"
            // stops at the x, short of the end, and 18446744073709551616 is one past the top and
            // reports out of range.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
              return "must be a whole number from 0 to 18446744073709551615, not '" + text + "'";
            return {};
          },
          "N"));
  cli.add_option("--max-seconds", opt.maxSeconds, "Quit after this many seconds of simulated time (0: no limit)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // NaN and infinity pass a plain range check and would never end the run; strtod would also take hex
            // ("0x10") and exponents that underflow to 0 ("1e-400"): plain decimals only.
            const bool decimal = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
                                 std::count(text.begin(), text.end(), '.') <= 1 &&
                                 text.find_first_of("0123456789") != std::string::npos;
            char* end = nullptr;
            const double v = decimal ? std::strtod(text.c_str(), &end) : 0;
            // `end` is still null when `decimal` is false, so that test must come first. A string
            // of 400 nines is a plain decimal but overflows to infinity, which isfinite catches.
            if (!decimal || *end != '\0' || !std::isfinite(v) || v < 0)
              return "must be a finite number of seconds, 0 or more, not '" + text + "'";
            return {};
          },
          "SECONDS"));
  cli.add_option("--script", opt.script,
                 "Run the commands of this file, one a line: wait S, click NAME, tap X Y, drag X1 Y1 X2 Y2 S, "
                 "key NAME, hold CONTROL S, autopilot on|off, network on|off, ads ready|none|result R, sensor on|off, "
                 "tilt X, quit "
                 "(see README)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", opt.autoplay, "Let the built-in driver play");
  cli.add_flag("--verbose", opt.verbose, "Echo the debug log to standard error");
  // Which numbers are levels is known once the scenes are registered; anything else is refused there.
  auto* levelOption =
      cli.add_option("--level", opt.level, "Start in level N (stores \"LoadLevel\" = N; 29 is the tutorial)");
  cli.add_option("--vehicle", opt.vehicle, "Drive showroom vehicle V, 0 to 5 (stores \"SelectedVehicle\" = V)")
      ->check(CLI::Range(0, 5));
  cli.add_flag("--menu2", opt.menu2, "Open the second main menu (\"MainMenu1\") after the start-up scene");
  auto* record =
      cli.add_option("--record", opt.record, "Record the run's inputs, frame by frame, into FILE")->check(notEmpty);
  // The recording brings its own inputs and start options, so options that would compete with them
  // are refused. excludes() finds options by name among those already added, so --replay has to
  // come after the ones it lists.
  cli.add_option("--replay", opt.replay,
                 "Play the run recorded in FILE again (into a fresh --data-dir, or a scratch one)")
      ->excludes(record)
      ->excludes("--script")
      ->excludes("--autoplay")
      ->excludes("--level")
      ->excludes("--vehicle")
      ->excludes("--seed")
      ->excludes("--menu2")
      ->excludes("--max-seconds");
  cli.add_option("--replay-speed", opt.replaySpeed,
                 "Watching a replay in the window: start at this speed (0.25, 0.5, 1, 2 or 4)")
      ->needs("--replay")
      ->check(CLI::IsMember({0.25, 0.5, 1.0, 2.0, 4.0}));
  try {
    cli.parse(argc, argv);
    // The value alone cannot tell a typed -1 from the default -1; the count can.
    opt.levelGiven = levelOption->count() > 0;
  } catch (const CLI::ParseError& e) {
    // exit() prints the help, version or error text and returns 0 for the first two. The library's
    // various error codes are folded into 2, the status used for every other refusal here.
    const int rc = cli.exit(e);
    return rc == 0 ? 0 : 2;
  }

  {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Where /proc cannot be read, the name the program was started by serves for the search beside
    // it.
    if (ec && argc > 0) exe = argv[0];
    // A directory given by option is taken as it is, with no search, so a mistyped path ends in
    // the message below instead of quietly using other data.
    setAssetsDir(opt.assetsDir.empty() ? findAssetsDir(exe) : fs::path(opt.assetsDir));
    if (!isAssetsDir(assetsDir())) {
      std::cerr << "wildhaul: no game data in " << assetsDir().string()
                << " (levels/level1.json and localization/phrases.json are needed); set --assets-dir\n";
      return 2;
    }
  }

  if (!opt.script.empty()) {
    std::string text;
    // The option's check showed only that the file exists; it may still be unreadable or too
    // large.
    if (std::string why = readScriptFile(opt.script, text); !why.empty()) {
      std::cerr << "wildhaul: " << opt.script << ": " << why << "\n";
      return 2;
    }
    auto parsed = parseScript(text);
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
      std::cerr << "wildhaul: " << opt.script << ": line " << err->line << ": " << err->message << "\n";
      return 2;
    }
    out.commands = std::get<std::vector<ScriptCommand>>(parsed);
  }

  Replay& replay = out.replay;
  if (!opt.replay.empty()) {
    auto loaded = loadReplay(opt.replay);
    if (auto* err = std::get_if<ReplayError>(&loaded)) {
      std::cerr << "wildhaul: " << opt.replay << ": " << err->message << "\n";
      return 2;
    }
    replay = std::move(std::get<Replay>(loaded));
    // From here the rest of the program sees the recorded start as if it had been typed.
    // levelGiven stays false, because --level cannot be combined with --replay.
    opt.seed = replay.start.seed;
    opt.level = replay.start.level;
    opt.vehicle = replay.start.vehicle;
    opt.menu2 = replay.start.menu2;
    opt.autoplay = replay.start.autoplay;
  }

  return std::nullopt;
}

}  // namespace wh
