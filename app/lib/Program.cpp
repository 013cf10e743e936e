#include "app/lib/Program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/lib/Script.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "packages/analytics/AnalyticsSdk.h"

namespace fs = std::filesystem;

namespace wh {

namespace {

constexpr double kFrame = 0.02;  // headless frame time: one physics step per frame

struct Options {
  bool headless = false;
  std::string dataDir;
  uint64_t seed = 1;
  double maxSeconds = 0;
  std::string script;
  bool autoplay = false;
  bool verbose = false;
};

fs::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "wildhaul";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/wildhaul";
  return {};
}

// Creates the data directory (owner-only) and checks that we can write in it.
std::string prepareDataDir(const fs::path& dir) {
  if (dir.empty()) return "no data directory: set --data-dir, XDG_DATA_HOME or HOME";
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return dir.string() + " exists and is not a directory";
  fs::create_directories(dir, ec);
  if (ec) return "cannot create " + dir.string() + ": " + ec.message();
  ::chmod(dir.c_str(), 0700);
  if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) return "no permission to use " + dir.string();
  return {};
}

// Finds the active, interactable button named `name` and taps it.
bool clickButton(Engine& engine, const std::string& name) {
  for (Object* o : engine.liveObjects()) {
    if (o->name() != name || !o->activeInHierarchy()) continue;
    if (Button* b = o->getComponent<Button>(); b && b->click()) return true;
  }
  return false;
}

class Runner {
 public:
  Runner(Engine& e, std::vector<ScriptCommand> cmds, double maxSeconds, bool scripted)
      : e_(e), cmds_(std::move(cmds)), max_(maxSeconds), scripted_(scripted) {}

  // Runs until the end; returns the exit status.
  int run() {
    while (true) {
      if (e_.app().quitRequested()) return 0;
      if (max_ > 0 && e_.time().unscaledTime >= max_ - 1e-9) return 0;
      if (e_.time().unscaledTime >= waitUntil_ - 1e-9) {
        if (next_ >= cmds_.size()) {
          if (scripted_ && max_ <= 0) return 0;  // a script without a time limit ends with its last line
        } else {
          const ScriptCommand& c = cmds_[next_++];
          if (int rc = execute(c); rc >= 0) return rc;
          continue;
        }
      }
      e_.step(kFrame);
    }
  }

 private:
  // Returns an exit status to stop with, or -1 to go on.
  int execute(const ScriptCommand& c) {
    switch (c.kind) {
      case ScriptCommand::Kind::Wait: waitUntil_ = e_.time().unscaledTime + c.seconds; break;
      case ScriptCommand::Kind::Key: e_.input().pressKey(*keyFromName(c.arg)); break;
      case ScriptCommand::Kind::Click:
        if (!clickButton(e_, c.arg)) {
          std::cerr << "wildhaul: script line " << c.line << ": click: no active, interactable button named '"
                    << c.arg << "'\n";
          return 3;
        }
        break;
      case ScriptCommand::Kind::Quit: return 0;
      case ScriptCommand::Kind::Network:
        e_.app().internetReachability =
            c.arg == "on" ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
        break;
      default: break;  // refused before the first frame
    }
    return -1;
  }

  Engine& e_;
  std::vector<ScriptCommand> cmds_;
  size_t next_ = 0;
  double waitUntil_ = 0;
  double max_;
  bool scripted_;
};

}  // namespace

int runProgram(int argc, char** argv) {
  Options opt;
  CLI::App cli{"Wild Haul: a heavy truck, caged animals, a countdown and a parking bay."};
  cli.add_flag("--headless", opt.headless, "Run without a window, with a fixed frame time, as fast as possible");
  cli.add_option("--data-dir", opt.dataDir, "Where settings.db, the log and analytics.jsonl live");
  cli.add_option("--seed", opt.seed, "Seed of the run's random source (same input + same seed = same run)");
  cli.add_option("--max-seconds", opt.maxSeconds, "Quit after this many seconds of simulated time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--script", opt.script, "Run the commands of this file (wait, key, click, quit, network)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", opt.autoplay, "Let the built-in driver play");
  cli.add_flag("--verbose", opt.verbose, "Echo the debug log to standard error");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int rc = cli.exit(e);
    return rc == 0 ? 0 : 2;
  }

  std::vector<ScriptCommand> commands;
  if (!opt.script.empty()) {
    std::ifstream in(opt.script);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parseScript(text.str());
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
      std::cerr << "wildhaul: " << opt.script << ": line " << err->line << ": " << err->message << "\n";
      return 2;
    }
    commands = std::get<std::vector<ScriptCommand>>(parsed);
    for (const auto& c : commands) {
      if (c.kind == ScriptCommand::Kind::Hold || c.kind == ScriptCommand::Kind::Autopilot ||
          c.kind == ScriptCommand::Kind::Ads) {
        std::cerr << "wildhaul: " << opt.script << ": line " << c.line
                  << ": this command is not available in this version of the game\n";
        return 2;
      }
    }
  }
  if (opt.autoplay) {
    std::cerr << "wildhaul: --autoplay is not available in this version of the game\n";
    return 2;
  }
  if (!opt.headless) std::cerr << "wildhaul: this build has no window yet; running headless\n";

  const fs::path dataDir = opt.dataDir.empty() ? defaultDataDir() : fs::path(opt.dataDir);
  if (std::string why = prepareDataDir(dataDir); !why.empty()) {
    std::cerr << "wildhaul: unusable data directory: " << why << "\n";
    return 1;
  }

  try {
    Engine engine;
    engine.dataDir = dataDir;
    engine.log().openFile(dataDir / "wildhaul.log");
    engine.log().setVerbose(opt.verbose);
    engine.seed(opt.seed);
    engine.setStore(Store::open(dataDir, [&engine](const std::string& m) { engine.log().write(m); }));
    AnalyticsSdk::instance().open(dataDir / "analytics.jsonl");
    registerGameScenes(engine);
    engine.loadSceneNow(0);
    Runner runner(engine, std::move(commands), opt.maxSeconds, !opt.script.empty());
    const int rc = runner.run();
    if (!engine.store().flush()) std::cerr << "wildhaul: some settings could not be saved\n";
    AnalyticsSdk::instance().close();
    return rc;
  } catch (const StoreError& e) {
    std::cerr << "wildhaul: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "wildhaul: internal failure: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace wh
