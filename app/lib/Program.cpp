#include "app/lib/Program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/lib/Autopilot.h"
#include "app/lib/Script.h"
#include "packages/vehicle/VehicleInput.h"
#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Engine.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/localization/Localization.h"

namespace fs = std::filesystem;

namespace wh {

namespace {

constexpr double kFrame = 0.02;  // headless frame time: one physics step per frame
constexpr double kLongestFrame = 0.05;  // windowed: a stall (a dragged window) is not played out at once

struct Options {
  bool headless = false;
  std::string dataDir;
  uint64_t seed = 1;
  double maxSeconds = 0;
  std::string script;
  bool autoplay = false;
  bool verbose = false;
  int level = -1;
  int vehicle = -1;
  bool menu2 = false;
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

// Turns the built-in driver on or off; it lives on an object that survives scene loads. With `quitAtEnd` the
// run ends a second after the level does (`--autoplay --level N`); otherwise the driver stops there and whatever
// drives the run (a script) goes on.
void setAutopilot(Engine& engine, bool on, bool quitAtEnd = false) {
  Object* holder = nullptr;
  for (Object* o : engine.liveObjects())
    if (o->name() == "Autopilot") holder = o;
  if (on && !holder) {
    Object& o = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(o);
    o.addComponent<Autopilot>().afterLevel = quitAtEnd ? Autopilot::AfterLevel::Quit : Autopilot::AfterLevel::Stay;
  } else if (!on && holder) {
    holder->setActive(false);
    engine.destroy(*holder);
  }
}

// Keyboard and gamepad focus for the buttons, with single keys for the HUD's buttons; it survives scene loads.
void addFocus(Engine& engine) {
  Object& o = engine.createObject("Focus");
  engine.dontDestroyOnLoad(o);
  auto& f = o.addComponent<FocusNavigator>();
  f.shortcuts = {{Key::E, "Engine ON/OFF"}, {Key::P, "PauseButton"}, {Key::C, "CameraButton"},
                 {Key::L, "LightsButton"},  {Key::H, "HornButton"}};
}

class Runner {
 public:
  Runner(Engine& e, std::vector<ScriptCommand> cmds, double maxSeconds, bool scripted,
         frontend::Window* window = nullptr)
      : e_(e), cmds_(std::move(cmds)), max_(maxSeconds), scripted_(scripted), window_(window) {}

  // Presses or releases the on-screen driving control of that name ("gas", "brake", "left", "right").
  void setHeld(const std::string& control, bool down) {
    // Any control held while a finger stays on it: the pedals and steering buttons, and the animal's buttons.
    for (auto* c : e_.findObjectsOfType<HoldControl>())
      if (c->gameObject().name() == control) c->setPressed(down);
  }

  // Runs until the end; returns the exit status.
  int run() {
    while (true) {
      if (!held_.empty() && e_.time().unscaledTime >= waitUntil_ - 1e-9) {
        setHeld(held_, false);
        held_.clear();
      }
      if (dragging_) followDrag();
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
      frame();
    }
  }

 private:
  // Headless: a fixed frame time. Windowed: events in, the real time since the last frame, then the picture.
  void frame() {
    if (!window_) {
      e_.step(kFrame);
      return;
    }
    window_->pollEvents(e_);
    if (e_.app().quitRequested()) return;
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    e_.step(std::clamp(dt, 0.001, kLongestFrame));
    window_->draw(e_);
  }

  // A drag in progress: the finger at its point along the line by now; lifted at the end.
  void followDrag() {
    const double now = e_.time().unscaledTime;
    if (now >= waitUntil_ - 1e-9) {
      finger_.release(drawnElements(e_), drag_.to);
      dragging_ = false;
      return;
    }
    const float t = drag_.seconds > 0 ? static_cast<float>((now - drag_.start) / drag_.seconds) : 1.0f;
    finger_.move(drag_.from + (drag_.to - drag_.from) * std::clamp(t, 0.0f, 1.0f));
  }

  // Returns an exit status to stop with, or -1 to go on.
  int execute(const ScriptCommand& c) {
    switch (c.kind) {
      case ScriptCommand::Kind::Wait: waitUntil_ = e_.time().unscaledTime + c.seconds; break;
      case ScriptCommand::Kind::Key: e_.input().pressKey(*keyFromName(c.arg)); break;
      case ScriptCommand::Kind::Click:
        if (const ButtonTap tap = tapButton(e_, c.arg); !tap.tapped) {
          std::cerr << "wildhaul: script line " << c.line << ": click " << c.arg << ": " << tap.problem << "\n";
          return 3;
        }
        break;
      case ScriptCommand::Kind::Tap: tapAt(e_, {c.x1, c.y1}); break;
      case ScriptCommand::Kind::Drag:
        drag_ = {{c.x1, c.y1}, {c.x2, c.y2}, e_.time().unscaledTime, c.seconds};
        finger_.press(drawnElements(e_), drag_.from);
        dragging_ = true;
        waitUntil_ = e_.time().unscaledTime + c.seconds;
        break;
      case ScriptCommand::Kind::Quit: return 0;
      case ScriptCommand::Kind::Hold:
        setHeld(c.arg, true);
        held_ = c.arg;
        waitUntil_ = e_.time().unscaledTime + c.seconds;
        break;
      case ScriptCommand::Kind::Autopilot: setAutopilot(e_, c.arg == "on"); break;  // the script decides the end
      case ScriptCommand::Kind::Network:
        e_.app().internetReachability =
            c.arg == "on" ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
        break;
      case ScriptCommand::Kind::Ads: {
        auto& ads = ads::SimulatedAds::instance();
        if (c.arg == "result") {
          ads::ShowResult r{};
          ads::parseShowResult(c.arg2, r);  // the parser already checked the word
          ads.setResult(r);
        } else {
          ads.setAvailable(c.arg == "ready");
        }
        break;
      }
      default: break;  // refused before the first frame
    }
    return -1;
  }

  Engine& e_;
  std::vector<ScriptCommand> cmds_;
  size_t next_ = 0;
  double waitUntil_ = 0;
  std::string held_;
  struct Drag {
    Vec2 from, to;
    double start = 0, seconds = 0;
  } drag_;
  Pointer finger_;  // the script's finger for drags
  bool dragging_ = false;
  double max_;
  bool scripted_;
  frontend::Window* window_;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace

int runProgram(int argc, char** argv) {
  Options opt;
  CLI::App cli{"Wild Haul: a heavy truck, caged animals, a countdown and a parking bay."};
  cli.add_flag("--headless", opt.headless, "Run without a window, with a fixed frame time, as fast as possible");
  cli.add_option("--data-dir", opt.dataDir, "Where settings.db, the log and analytics.jsonl live");
  cli.add_option("--seed", opt.seed, "Seed of the run's random source (same input + same seed = same run)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // The plain conversion wraps "-1" and numbers past the top round to other seeds.
            uint64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
              return "must be a whole number from 0 to 18446744073709551615, not '" + text + "'";
            return {};
          },
          "N"));
  cli.add_option("--max-seconds", opt.maxSeconds, "Quit after this many seconds of simulated time (0: no limit)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // NaN and infinity pass a plain range check and would never end the run.
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
              return "must be a finite number of seconds, 0 or more, not '" + text + "'";
            return {};
          },
          "SECONDS"));
  cli.add_option("--script", opt.script,
                 "Run the commands of this file, one a line: wait S, click NAME, tap X Y, drag X1 Y1 X2 Y2 S, "
                 "key NAME, hold CONTROL S, autopilot on|off, network on|off, ads ready|none|result R, quit "
                 "(see README)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", opt.autoplay, "Let the built-in driver play");
  cli.add_flag("--verbose", opt.verbose, "Echo the debug log to standard error");
  cli.add_option("--level", opt.level, "Start in level N (stores \"LoadLevel\" = N; 29 is the tutorial)")
      ->check(CLI::Range(1, 99));
  cli.add_option("--vehicle", opt.vehicle, "Drive showroom vehicle V, 0 to 5 (stores \"SelectedVehicle\" = V)")
      ->check(CLI::Range(0, 5));
  cli.add_flag("--menu2", opt.menu2, "Open the second main menu (\"MainMenu1\") after the start-up scene");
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
  }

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
    if (!Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"))
      throw std::runtime_error("the phrase table " WILDHAUL_ASSETS_DIR "/localization/phrases.json cannot be read");
    PhysicsWorld physics(engine);
    registerGameScenes(engine);
    frontend::Window window;  // opened before the first scene, which reads the screen size
    if (!opt.headless && !window.open(engine)) {
      // A menu nobody sees would wait for taps for ever: say what to do instead.
      const std::string why = window.noDisplay() ? "no display" : "cannot open a window (" + window.error() + ")";
      std::cerr << "wildhaul: " << why << ": run with --headless to play without a window\n";
      engine.log().write("wildhaul: " + why + ": " + window.error());
      return 1;
    }
    int first = SceneIndex::StartUp;
    if (opt.menu2) startUpMenu = "MainMenu1";
    if (opt.vehicle >= 0) engine.store().setInt("SelectedVehicle", opt.vehicle);
    if (opt.level > 0) {
      if (!engine.hasScene(opt.level)) {
        std::string built;
        for (int n = 1; n < SceneIndex::MainMenu; ++n)
          if (engine.hasScene(n)) built += (built.empty() ? "" : ", ") + std::to_string(n);
        std::cerr << "wildhaul: --level: there is no level " << opt.level << "; the levels are " << built << " ("
                  << SceneIndex::Tutorial << " is the tutorial)\n";
        return 2;
      }
      engine.store().setInt("LoadLevel", opt.level);
      // Jumping in is a start of the game too: the analytics form is decided as the start-up scene does.
      engine.store().setInt("firstTimeUser", engine.store().getInt("LevelsCleared") > 1 ? 2 : 1);
      first = opt.level;
    }
    addFocus(engine);
    engine.loadSceneNow(first);
    if (opt.autoplay) {
      setAutopilot(engine, true, opt.level > 0 && opt.script.empty());
      // Without a level to jump into, the driver plays the whole game: menus, level, home, and round again.
      if (opt.level <= 0)
        if (auto* pilot = engine.findObjectOfType<Autopilot>()) pilot->playWholeGame();
    }
    Runner runner(engine, std::move(commands), opt.maxSeconds, !opt.script.empty(),
                  window.isOpen() ? &window : nullptr);
    const int rc = runner.run();
    if (!engine.store().flush()) std::cerr << "wildhaul: some settings could not be saved\n";
    AnalyticsSdk::instance().close();
    return rc;
  } catch (const LevelFileError& e) {
    std::cerr << "wildhaul: bad level file: " << e.what() << "\n";
    return 1;
  } catch (const StoreError& e) {
    std::cerr << "wildhaul: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "wildhaul: internal failure: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace wh
