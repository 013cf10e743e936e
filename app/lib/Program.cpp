#include "app/lib/Program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/lib/Autopilot.h"
#include "app/lib/Replay.h"
#include "app/lib/ReplayViewer.h"
#include "app/lib/Script.h"
#include "app/lib/WindowLoader.h"
#include "packages/vehicle/VehicleInput.h"
#include "content/AssetsDir.h"
#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UI.h"
#include "game/controls/AssistSettings.h"
#include "game/controls/KeyConsumers.h"
#include "game/controls/StoredControls.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/localization/Localization.h"

namespace fs = std::filesystem;

namespace wh {

namespace {

constexpr double kFrame = 0.02;  // headless frame time: one physics step per frame
constexpr double kLongestFrame = 0.05;  // windowed: a stall (a dragged window) is not played out at once
constexpr int kRestartReplay = -2;       // the viewer asked to play the recording again from its start
constexpr int kExitNotSaved = 4;         // the run ended, but some of its progress is not on disk

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  uint64_t seed = 1;
  double maxSeconds = 0;
  std::string script;
  bool autoplay = false;
  bool verbose = false;
  int level = -1;
  int vehicle = -1;
  bool menu2 = false;
  std::string record;
  std::string replay;
  double replaySpeed = 1;
};

fs::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "wildhaul";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/wildhaul";
  return {};
}

// Creates a missing data directory owner-only and checks that we can read it. A directory that is already there
// keeps its mode whatever it is (a shared one, or one the player made read-only); a read-only one is played from
// without saving, as the store says.
std::string prepareDataDir(const fs::path& dir) {
  if (dir.empty()) return "no data directory: set --data-dir, XDG_DATA_HOME or HOME";
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return dir.string() + " exists and is not a directory";
  } else if (errno != ENOENT) {
    return "cannot use " + dir.string() + ": " + std::strerror(errno);
  } else {
    std::error_code ec;
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
    if (::mkdir(dir.c_str(), 0700) == 0)
      ::chmod(dir.c_str(), 0700);  // ours: owner-only whatever the umask
    else if (errno != EEXIST)  // made by someone else meanwhile: theirs, left as it is
      return "cannot create " + dir.string() + ": " + std::strerror(errno);
  }
  if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
    return "no permission to read " + dir.string() + ": " + std::strerror(errno);
  return {};
}

// The debug log and analytics are best-effort: a file that cannot be opened is said once and the game plays on.
// In a read-only directory the store has already said that nothing will be saved.
void openSideFiles(Engine& engine, const fs::path& dir) {
  const bool dirWritable = ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  auto say = [&](const std::string& line) {
    std::cerr << "wildhaul: " << line << "\n";
    engine.log().write("wildhaul: " + line, false);
  };
  std::string why;
  if (!engine.log().openFile(dir / "wildhaul.log", why) && dirWritable)
    say("cannot open the debug log " + (dir / "wildhaul.log").string() + " (" + why + "); playing on without it");
  if (!AnalyticsSdk::instance().open(dir / "analytics.jsonl", why) && dirWritable)
    say("cannot open " + (dir / "analytics.jsonl").string() + " (" + why +
        "); playing on, analytics events are not recorded");
}

// One line at the end of a run saying what would be heard: the listener's volume and each playing loop (the music
// among them) with its volume. Headless runs have no sound, so tests of what a player hears read this.
void reportSound(Engine& engine) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(engine.listenerVolume));
  std::string line = std::string("wildhaul: sound at the end: listener volume ") + buf;
  for (const AudioSource* s : engine.findObjectsOfType<AudioSource>()) {
    if (!s->isPlaying() || !s->loop) continue;
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(s->volume));
    line += "; " + s->gameObject().name() + (s->mute ? " playing muted" : std::string(" playing at volume ") + buf);
  }
  engine.log().write(line);
}

// Turns the built-in driver on or off; it lives on an object that survives scene loads. With `quitAtEnd` the
// run ends a second after the level does (`--autoplay --level N`); otherwise the driver stops there and whatever
// drives the run (a script) goes on.
void setAutopilot(Engine& engine, bool on, bool quitAtEnd = false) {
  Object* holder = nullptr;
  for (Object* o : engine.liveObjects())
    if (o->name() == kBuiltInDriverObject) holder = o;
  if (on && !holder) {
    Object& o = engine.createObject(kBuiltInDriverObject);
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
  addButtonShortcuts(f);
}

// A directory of its own under the temporary directory, removed with everything in it at the end.
struct ScratchDir {
  fs::path path;
  bool make() {
    std::string tmpl = (fs::temp_directory_path() / "wildhaul-replay-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return false;
    path = tmpl;
    return true;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

class Runner {
 public:
  Runner(Engine& e, std::vector<ScriptCommand> cmds, double maxSeconds, bool scripted,
         frontend::GameWindow* window = nullptr)
      : e_(e), cmds_(std::move(cmds)), max_(maxSeconds), scripted_(scripted), window_(window) {}

  // Presses or releases the on-screen driving control of that name ("gas", "brake", "left", "right").
  void setHeld(const std::string& control, bool down) {
    act({.kind = down ? ReplayAction::Kind::HoldDown : ReplayAction::Kind::HoldUp, .arg = control});
  }

  /// Frames run so far.
  uint64_t frames() const { return frames_; }

  /// Every input fed from now on is noted in `r`, with the frame it came before.
  void recordInto(Replay& r) {
    rec_ = &r;
    if (!window_) {
      act({.kind = ReplayAction::Kind::FrameTime, .seconds = kFrame});
      return;
    }
    // The window found its tilt sensor when it opened, before the recording began.
    if (e_.input().accelerometerPresent()) rec_->entries.push_back({frames_, {.kind = ReplayAction::Kind::Sensor, .arg = "on"}});
    // The window has already fed these to the game; they are only noted.
    window_->setInputListener([this](const frontend::WindowInput& in) {
      using W = frontend::WindowInput::Kind;
      using K = ReplayAction::Kind;
      ReplayAction a;
      switch (in.kind) {
        case W::KeyPress: a.kind = K::Key; break;
        case W::KeyDown: a.kind = K::KeyDown; break;
        case W::KeyUp: a.kind = K::KeyUp; break;
        case W::PointerPress: a.kind = K::Press; break;
        case W::PointerMove: a.kind = K::Move; break;
        case W::PointerRelease: a.kind = K::Release; break;
        case W::PointerCancel: a.kind = K::Cancel; break;
        case W::Acceleration: a.kind = K::Acceleration, a.z = in.z; break;
      }
      if (a.kind == K::Key || a.kind == K::KeyDown || a.kind == K::KeyUp) a.arg = keyName(static_cast<Key>(in.key));
      a.x = in.x, a.y = in.y;
      rec_->entries.push_back({frames_, a});
    });
  }

  // Plays a recording's inputs at their frames with their frame times; returns the exit status.
  int replay(const Replay& r, ReplayViewer* viewer = nullptr) {
    if (window_) window_->setInputIgnored(true);  // watching: the person's keys and clicks would change the run
    // Whether the device could be tilted is the recorded run's, not this machine's.
    e_.input().setAccelerometerPresent(false);
    if (viewer) return watch(r, *viewer);
    size_t next = 0;
    while (true) {
      while (next < r.entries.size() && r.entries[next].frame == frames_)
        if (int rc = act(r.entries[next++].action); rc >= 0) return rc;
      if (frames_ >= r.frames || e_.app().quitRequested()) return 0;
      frame();
    }
  }

  // The same in the window with the viewer's controls: each wall-clock frame runs as many recorded frames as the
  // speed grants (none while paused), then draws once. Recorded frames keep their recorded times, so the run is
  // the recorded one; at its end the picture stays until the window is closed or the run restarted.
  int watch(const Replay& r, ReplayViewer& viewer) {
    size_t next = 0;
    double played = 0;
    bool silent = false;
    auto last = std::chrono::steady_clock::now();
    while (true) {
      window_->pollEvents(e_);
      if (e_.app().quitRequested()) return 0;
      const auto now = std::chrono::steady_clock::now();
      const double wall = std::clamp(std::chrono::duration<double>(now - last).count(), 0.001, 0.1);
      last = now;
      viewer.beginWallFrame(wall);
      if (viewer.restartRequested()) return kRestartReplay;
      while (frames_ < r.frames) {
        while (next < r.entries.size() && r.entries[next].frame == frames_)
          if (int rc = act(r.entries[next++].action); rc >= 0) return rc;
        const double dt = fixedFrame_ > 0 ? fixedFrame_ : kFrame;
        if (!viewer.takeFrame(dt)) break;
        e_.step(dt);
        ++frames_;
        played += dt;
        if (e_.app().quitRequested()) return 0;
      }
      if (frames_ >= r.frames && !viewer.paused()) viewer.setPaused(true);
      if (viewer.paused() != silent) window_->setSoundHeld(silent = viewer.paused());  // a still picture is silent
      viewer.showProgress(played);
      window_->draw(e_);
    }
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
    if (!window_ || fixedFrame_ > 0) {
      if (window_) window_->pollEvents(e_);  // a replay in the window: the picture, but the recorded frame times
      e_.step(fixedFrame_ > 0 ? fixedFrame_ : kFrame);
      if (window_) window_->draw(e_);
      ++frames_;
      return;
    }
    window_->pollEvents(e_);  // a recording notes what it fed, at this frame
    if (e_.app().quitRequested()) return;
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::clamp(std::chrono::duration<double>(now - lastFrame_).count(), 0.001, kLongestFrame);
    lastFrame_ = now;
    if (rec_ && dt != recordedFrame_) {
      rec_->entries.push_back({frames_, {.kind = ReplayAction::Kind::FrameTime, .seconds = dt}});
      recordedFrame_ = dt;
    }
    e_.step(dt);
    window_->draw(e_);
    ++frames_;
  }

  // Feeds one input to the game (and to the recording); returns an exit status to stop with, or -1 to go on.
  int act(const ReplayAction& a) {
    if (rec_) rec_->entries.push_back({frames_, a});
    using K = ReplayAction::Kind;
    switch (a.kind) {
      case K::Key: e_.input().pressKey(*keyFromName(a.arg)); break;
      case K::KeyDown: e_.input().setKeyHeld(*keyFromName(a.arg), true); break;
      case K::KeyUp: e_.input().setKeyHeld(*keyFromName(a.arg), false); break;
      case K::Cancel: finger_.cancel(); break;
      case K::Click:
        if (const ButtonTap tap = tapButton(e_, a.arg); !tap.tapped) {
          std::cerr << "wildhaul: click " << a.arg << ": " << tap.problem << "\n";
          return 3;
        }
        break;
      case K::Tap: tapAt(e_, {a.x, a.y}); break;
      case K::Press: finger_.press(drawnElements(e_), {a.x, a.y}); break;
      case K::Move: finger_.move({a.x, a.y}); break;
      case K::Release: finger_.release(drawnElements(e_), {a.x, a.y}); break;
      case K::HoldDown:
      case K::HoldUp:
        // Any control held while a finger stays on it: the pedals and steering buttons, and the animal's buttons.
        for (auto* c : e_.findObjectsOfType<HoldControl>())
          if (c->gameObject().name() == a.arg) c->setPressed(a.kind == K::HoldDown);
        break;
      case K::Autopilot: setAutopilot(e_, a.arg == "on"); break;
      case K::Network:
        e_.app().internetReachability =
            a.arg == "on" ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
        break;
      case K::Ads: {
        auto& ads = ads::SimulatedAds::instance();
        if (a.arg == "result") {
          ads::ShowResult r{};
          ads::parseShowResult(a.arg2, r);
          ads.setResult(r);
        } else {
          ads.setAvailable(a.arg == "ready");
        }
        break;
      }
      case K::FrameTime: fixedFrame_ = a.seconds; break;
      case K::Sensor: e_.input().setAccelerometerPresent(a.arg == "on"); break;
      case K::Acceleration: e_.input().setAcceleration({a.x, a.y, a.z}); break;
    }
    return -1;
  }

  // A drag in progress: the finger at its point along the line by now; lifted at the end.
  void followDrag() {
    const double now = e_.time().unscaledTime;
    if (now >= waitUntil_ - 1e-9) {
      act({.kind = ReplayAction::Kind::Release, .x = drag_.to.x, .y = drag_.to.y});
      dragging_ = false;
      return;
    }
    const float t = drag_.seconds > 0 ? static_cast<float>((now - drag_.start) / drag_.seconds) : 1.0f;
    const Vec2 at = drag_.from + (drag_.to - drag_.from) * std::clamp(t, 0.0f, 1.0f);
    act({.kind = ReplayAction::Kind::Move, .x = at.x, .y = at.y});
  }

  // Returns an exit status to stop with, or -1 to go on.
  int execute(const ScriptCommand& c) {
    switch (c.kind) {
      case ScriptCommand::Kind::Wait: waitUntil_ = e_.time().unscaledTime + c.seconds; break;
      case ScriptCommand::Kind::Key: return act({.kind = ReplayAction::Kind::Key, .arg = c.arg});
      case ScriptCommand::Kind::Click:
        if (const ButtonTap tap = tapButton(e_, c.arg); !tap.tapped) {
          std::cerr << "wildhaul: script line " << c.line << ": click " << c.arg << ": " << tap.problem << "\n";
          return 3;
        }
        if (rec_) rec_->entries.push_back({frames_, {.kind = ReplayAction::Kind::Click, .arg = c.arg}});
        break;
      case ScriptCommand::Kind::Tap: return act({.kind = ReplayAction::Kind::Tap, .x = c.x1, .y = c.y1});
      case ScriptCommand::Kind::Drag:
        drag_ = {{c.x1, c.y1}, {c.x2, c.y2}, e_.time().unscaledTime, c.seconds};
        act({.kind = ReplayAction::Kind::Press, .x = drag_.from.x, .y = drag_.from.y});
        dragging_ = true;
        waitUntil_ = e_.time().unscaledTime + c.seconds;
        break;
      case ScriptCommand::Kind::Quit: return 0;
      case ScriptCommand::Kind::Hold:
        setHeld(c.arg, true);
        held_ = c.arg;
        waitUntil_ = e_.time().unscaledTime + c.seconds;
        break;
      case ScriptCommand::Kind::Autopilot: return act({.kind = ReplayAction::Kind::Autopilot, .arg = c.arg});
      case ScriptCommand::Kind::Network: return act({.kind = ReplayAction::Kind::Network, .arg = c.arg});
      case ScriptCommand::Kind::Ads: return act({.kind = ReplayAction::Kind::Ads, .arg = c.arg, .arg2 = c.arg2});
      case ScriptCommand::Kind::Sensor: return act({.kind = ReplayAction::Kind::Sensor, .arg = c.arg});
      case ScriptCommand::Kind::Tilt: {
        const Vec3 r = Input::readingFor(c.x1);
        return act({.kind = ReplayAction::Kind::Acceleration, .x = r.x, .y = r.y, .z = r.z});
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
  frontend::GameWindow* window_;
  Replay* rec_ = nullptr;  // the recording being made, if any
  uint64_t frames_ = 0;    // frames run so far
  double fixedFrame_ = 0;  // a replay's recorded frame time; 0 for the live one
  double recordedFrame_ = 0;  // the frame time last noted in a windowed recording
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

// Game seconds the recording lasts: its frames at their recorded frame times.
double replayLength(const Replay& r) {
  double total = 0, dt = kFrame;
  uint64_t from = 0;
  for (const auto& e : r.entries)
    if (e.action.kind == ReplayAction::Kind::FrameTime) {
      total += static_cast<double>(e.frame - from) * dt;
      from = e.frame;
      dt = e.action.seconds;
    }
  return total + static_cast<double>(r.frames - from) * dt;
}

// A script is a short list of commands: anything larger (a device, a huge file) is refused before it is read
// whole. Returns why the file cannot serve, or nothing with its text in `text`.
std::string readScriptFile(const std::string& path, std::string& text) {
  constexpr size_t kMaxScriptBytes = 1u << 20;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  text.assign(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return "cannot be read";
  if (static_cast<size_t>(in.gcount()) > kMaxScriptBytes) return "larger than 1 MB, which no script of commands is";
  text.resize(static_cast<size_t>(in.gcount()));
  return {};
}

// True when `file` is, or would replace, one of the files the game keeps in `dataDir` (a recording renamed over
// the save would destroy it).
bool isGameFile(const fs::path& file, const fs::path& dataDir) {
  std::error_code ec;
  const fs::path dir = fs::weakly_canonical(dataDir, ec);
  const fs::path at = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (at.parent_path() != dir) return false;
  const std::string name = at.filename().string();
  return name.rfind("settings.", 0) == 0 || name == "wildhaul.log" || name == "analytics.jsonl" ||
         name.rfind("ghost-level", 0) == 0;
}

// One run of the program; `restart` is set when the replay viewer asked to play the recording again (at `speed`).
int runOnce(int argc, char** argv, bool& restart, double& speed) {
  Options opt;
  CLI::App cli{"Wild Haul: a heavy truck, caged animals, a countdown and a parking bay."};
  cli.set_version_flag("--version", std::string("wildhaul ") + replayGameVersion(), "Print the game's version and exit");
  cli.add_flag("--headless", opt.headless, "Run without a window, with a fixed frame time, as fast as possible");
  // An empty path would mean the default save (or no recording at all) without saying so.
  const CLI::Validator notEmpty(
      [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : std::string(); }, "PATH");
  cli.add_option("--data-dir", opt.dataDir, "Where settings.db, the log and analytics.jsonl live")->check(notEmpty);
  cli.add_option("--assets-dir", opt.assetsDir,
                 "Where the game's levels, phrases and music are (default: beside the program, then the source tree)");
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
            // NaN and infinity pass a plain range check and would never end the run; strtod would also take hex
            // ("0x10") and exponents that underflow to 0 ("1e-400"): plain decimals only.
            const bool decimal = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
                                 std::count(text.begin(), text.end(), '.') <= 1 &&
                                 text.find_first_of("0123456789") != std::string::npos;
            char* end = nullptr;
            const double v = decimal ? std::strtod(text.c_str(), &end) : 0;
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
  } catch (const CLI::ParseError& e) {
    const int rc = cli.exit(e);
    return rc == 0 ? 0 : 2;
  }

  {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argc > 0) exe = argv[0];
    setAssetsDir(opt.assetsDir.empty() ? findAssetsDir(exe) : fs::path(opt.assetsDir));
    if (!isAssetsDir(assetsDir())) {
      std::cerr << "wildhaul: no game data in " << assetsDir().string()
                << " (levels/level1.json and localization/phrases.json are needed); set --assets-dir\n";
      return 2;
    }
  }

  std::vector<ScriptCommand> commands;
  if (!opt.script.empty()) {
    std::string text;
    if (std::string why = readScriptFile(opt.script, text); !why.empty()) {
      std::cerr << "wildhaul: " << opt.script << ": " << why << "\n";
      return 2;
    }
    auto parsed = parseScript(text);
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
      std::cerr << "wildhaul: " << opt.script << ": line " << err->line << ": " << err->message << "\n";
      return 2;
    }
    commands = std::get<std::vector<ScriptCommand>>(parsed);
  }

  Replay replay;  // the recording being played, or the one being made
  if (!opt.replay.empty()) {
    auto loaded = loadReplay(opt.replay);
    if (auto* err = std::get_if<ReplayError>(&loaded)) {
      std::cerr << "wildhaul: " << opt.replay << ": " << err->message << "\n";
      return 2;
    }
    replay = std::move(std::get<Replay>(loaded));
    opt.seed = replay.start.seed;
    opt.level = replay.start.level;
    opt.vehicle = replay.start.vehicle;
    opt.menu2 = replay.start.menu2;
    opt.autoplay = replay.start.autoplay;
  }

  // A replay without a data directory of its own plays in a scratch one, so it never touches the player's save.
  ScratchDir scratch;
  if (!opt.replay.empty() && opt.dataDir.empty()) {
    if (!scratch.make()) {
      std::cerr << "wildhaul: cannot make a scratch data directory for the replay\n";
      return 1;
    }
    opt.dataDir = scratch.path.string();
  }
  const fs::path dataDir = opt.dataDir.empty() ? defaultDataDir() : fs::path(opt.dataDir);
  if (std::string why = prepareDataDir(dataDir); !why.empty()) {
    std::cerr << "wildhaul: unusable data directory: " << why << "\n";
    return 1;
  }
  if (!opt.replay.empty() && !readSave(dataDir).empty()) {
    std::cerr << "wildhaul: " << dataDir.string() << " holds a save; a replay starts from the recorded one and "
                 "would overwrite it: give --data-dir a new directory\n";
    return 2;
  }
  if (!opt.record.empty() && isGameFile(fs::path(opt.record), dataDir)) {
    std::cerr << "wildhaul: --record " << opt.record << " names one of the game's own files in " << dataDir.string()
              << "; record into another file\n";
    return 2;
  }
  if (!opt.record.empty()) {
    replay.gameVersion = replayGameVersion();
    replay.start = {opt.seed, opt.level, opt.vehicle, opt.menu2, opt.autoplay};
    replay.save = readSave(dataDir);
  }

  try {
    // Watching a replay in the window: the playback controls in an engine of their own, made before the game's so
    // that the game's stays the current one.
    std::optional<Engine> overlay;
    std::unique_ptr<ReplayViewer> viewer;
    if (!opt.replay.empty() && !opt.headless) {
      overlay.emplace();
      viewer = std::make_unique<ReplayViewer>(*overlay, replayLength(replay));
      for (int i = 0; i < ReplayViewer::kSpeedCount; ++i)
        if (ReplayViewer::kSpeeds[i] == opt.replaySpeed) viewer->setSpeedIndex(i);
    }
    Engine engine;
    engine.setHeadless(opt.headless);
    engine.dataDir = dataDir;
    engine.log().setVerbose(opt.verbose);
    openSideFiles(engine, dataDir);
    engine.log().write("wildhaul: game data from " + assetsDir().string());
    engine.seed(opt.seed);
    engine.setStore(Store::open(dataDir, [&engine](const std::string& m) {
      engine.log().write(m, false);  // the store prints its messages itself
    }));
    if (!opt.replay.empty())
      for (const auto& [key, v] : replay.save) {
        if (v.kind == StoreKind::Int) engine.store().setInt(key, v.i);
        if (v.kind == StoreKind::Float) engine.store().setFloat(key, v.f);
        if (v.kind == StoreKind::Text) engine.store().setString(key, v.s);
      }
    loadControls(engine);
    const fs::path phrases = assetsDir() / "localization" / "phrases.json";
    if (!Localization::instance().loadPhrases(phrases))
      throw std::runtime_error("the phrase table " + phrases.string() + " cannot be read");
    PhysicsWorld physics(engine);
    registerGameScenes(engine);
    // Opened before the first scene, which reads the screen size. Its library (SDL, OpenGL, X11) is loaded only
    // here, so a headless run never maps it.
    std::unique_ptr<frontend::GameWindow> window;
    if (!opt.headless) {
      std::string why;
      window = loadWindow(why);
      if (!window || !window->open(engine)) {
        // A menu nobody sees would wait for taps for ever: say what to do instead.
        const std::string what = !window                ? "cannot load the window (" + why + ")"
                                 : window->noDisplay() ? std::string("no display")
                                                       : "cannot open a window (" + window->error() + ")";
        std::cerr << "wildhaul: " << what << ": run with --headless to play without a window\n";
        engine.log().write("wildhaul: " + what + (window ? ": " + window->error() : std::string()), false);
        return 1;
      }
    }
    int first = SceneIndex::StartUp;
    if (opt.menu2) startUpMenu = "MainMenu1";
    if (opt.vehicle >= 0) prefs::SelectedVehicle.set(engine.store(), opt.vehicle);
    if (levelOption->count() > 0 || opt.level > 0) {
      // Only a level scene: the start-up scene and the menus have build indexes too, but there is nothing to play.
      auto isLevel = [&engine](int n) { return n >= 1 && n < SceneIndex::MainMenu && engine.hasScene(n); };
      if (!isLevel(opt.level)) {
        std::string built;
        for (int n = 1; n < SceneIndex::MainMenu; ++n)
          if (isLevel(n) && n != SceneIndex::Tutorial) built += (built.empty() ? "" : ", ") + std::to_string(n);
        // A recording names its level itself: the player typed no --level to blame.
        const std::string whose = opt.replay.empty() ? "--level" : opt.replay + ": recorded in";
        std::cerr << "wildhaul: " << whose << ": there is no level " << opt.level << "; the levels are " << built;
        if (isLevel(SceneIndex::Tutorial)) std::cerr << " and " << SceneIndex::Tutorial << ", the tutorial";
        std::cerr << "\n";
        return 2;
      }
      prefs::LoadLevel.set(engine.store(), opt.level);
      // Jumping in is a start of the game too: the analytics form is decided as the start-up scene does.
      prefs::FirstTimeUser.set(engine.store(), prefs::LevelsCleared.get(engine.store()) > 1 ? 2 : 1);
      first = opt.level;
    }
    addFocus(engine);
    engine.loadSceneNow(first);
    if (opt.autoplay) {
      setAutopilot(engine, true, opt.level > 0 && opt.script.empty());
      // Without a level to jump into, the driver plays the whole game: menus, level, home, and round again,
      // until the game is played through or the next level is not there yet.
      if (opt.level <= 0)
        if (auto* pilot = engine.findObjectOfType<Autopilot>()) pilot->playWholeGame();
    }
    Runner runner(engine, std::move(commands), opt.maxSeconds, !opt.script.empty(),
                  window && window->isOpen() ? window.get() : nullptr);
    if (!opt.record.empty()) runner.recordInto(replay);
    if (viewer && window && window->isOpen()) window->setOverlay(&*overlay);
    ReplayViewer* watching = window && window->isOpen() ? viewer.get() : nullptr;
    int rc = opt.replay.empty() ? runner.run() : runner.replay(replay, watching);
    if (window) window->setOverlay(nullptr);
    reportSound(engine);
    if (rc == kRestartReplay) {
      restart = true;
      speed = viewer->speed();
      rc = 0;
    }
    if (!opt.record.empty()) {
      replay.frames = runner.frames();
      if (std::string why; !saveReplay(opt.record, replay, why)) {
        std::cerr << "wildhaul: the recording was not saved: " << why << "\n";
        return rc == 0 ? 1 : rc;
      }
    }
    AnalyticsSdk::instance().close();
    // The store says what was lost, and why, when it closes.
    if (!engine.store().flush() && !engine.store().status().notSaving) return rc == 0 ? kExitNotSaved : rc;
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

}  // namespace

void addKeyFocus(Engine& engine) { addFocus(engine); }
void setBuiltInDriver(Engine& engine, bool on) { setAutopilot(engine, on); }

int runProgram(int argc, char** argv) {
  bool restart = false;
  double speed = 1;
  const int rc = runOnce(argc, argv, restart, speed);
  if (!restart) return rc;
  // The game's class-wide fields keep their values for a whole run, so playing the recording again in this process
  // would not be the recorded run: the program starts afresh with the same options instead. A --data-dir now holds
  // the first playing's save, which a replay refuses to overwrite: the new one plays in a scratch directory.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool dataDir = a == "--data-dir" || a.rfind("--data-dir=", 0) == 0;
    if (dataDir)
      std::cerr << "wildhaul: the replay starts again in a scratch data directory; "
                << (a == "--data-dir" && i + 1 < argc ? argv[i + 1] : a.substr(11).c_str())
                << " keeps what the first playing saved\n";
    if (a == "--data-dir" || a == "--replay-speed") {
      ++i;
      continue;
    }
    if (dataDir || a.rfind("--replay-speed=", 0) == 0) continue;
    args.push_back(a);
  }
  args.push_back("--replay-speed");
  char buf[16];
  std::snprintf(buf, sizeof buf, "%g", speed);
  args.push_back(buf);
  std::vector<char*> av{argv[0]};
  for (std::string& a : args) av.push_back(a.data());
  av.push_back(nullptr);
  std::cout.flush();
  std::cerr.flush();
  ::execv("/proc/self/exe", av.data());
  std::cerr << "wildhaul: cannot start the replay again: " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace wh
