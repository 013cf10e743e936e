#include "app/lib/Session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/lib/Autopilot.h"
#include "app/lib/EventSource.h"
#include "app/lib/Program.h"
#include "app/lib/ReplayViewer.h"
#include "app/lib/WindowLoader.h"
#include "content/AssetsDir.h"
#include "content/GameScenes.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Focus.h"
#include "frontend/WindowModule.h"
#include "game/PrefKeys.h"
#include "game/controls/AssistSettings.h"
#include "game/controls/KeyConsumers.h"
#include "game/controls/StoredControls.h"
#include "game/localization/LanguageNames.h"
#include "game/play/GameControllerScript.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/localization/Localization.h"
#include "packages/vehicle/CarController.h"

namespace fs = std::filesystem;

namespace wh {

namespace {

constexpr int kExitNotSaved = 4;  // the run ended, but some of its progress is not on disk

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
    else if (errno != EEXIST)      // made by someone else meanwhile: theirs, left as it is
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

// One line at the end of a run saying where the player's vehicle stands and how fast it goes: a replay of the run
// ends on the same line, which tests of what a person's input did read.
void reportVehicle(Engine& engine) {
  const auto* game = engine.findObjectOfType<GameControllerScript>();
  Object* truck = game ? game->playerRef.get() : nullptr;
  const auto* car = truck ? truck->getComponent<vehicle::CarController>() : nullptr;
  if (!car) return;
  const Vec3 at = truck->transform().position();
  char buf[160];
  std::snprintf(buf, sizeof buf, "wildhaul: the vehicle at the end: at %.4f %.4f %.4f, %.3f km/h",
                static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z),
                static_cast<double>(car->speedKmh()));
  engine.log().write(buf);
}

// The texts are in the stored language from the first frame, whichever scene comes first: the menus set it as they
// start, but a run that jumps into a level never shows them.
void applyStoredLanguageOf(Engine& engine) {
  Localization& phrases = Localization::instance();
  if (const auto name = languageName(prefs::Language.get(engine.store()))) phrases.setCurrentLanguage(*name);
  engine.log().write("wildhaul: texts in " + std::string(phrases.currentLanguage()));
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

}  // namespace

// A directory of its own under the temporary directory, removed with everything in it at the end.
struct Session::Scratch {
  fs::path path;
  bool make() {
    std::string tmpl = (fs::temp_directory_path() / "wildhaul-replay-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return false;
    path = tmpl;
    return true;
  }
  ~Scratch() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

void applyStoredSettings(Engine& engine) { applyStoredLanguageOf(engine); }

void addKeyFocus(Engine& engine) { addFocus(engine); }
void setBuiltInDriver(Engine& engine, bool on) { setAutopilot(engine, on); }

Session::Session(CommandLine& commandLine) : cl_(commandLine), scratch_(std::make_unique<Scratch>()) {}

// The feed and the window go before the engine they feed, the game's engine before the viewer's, the scratch
// directory last.
Session::~Session() {
  if (window_) {
    window_->setInputFeed(nullptr);
    window_->setOverlay(nullptr);
  }
  feed_.reset();
  window_.reset();
  physics_.reset();
  engine_.reset();
  viewer_.reset();
  overlay_.reset();
}

frontend::GameWindow* Session::window() { return window_ && window_->isOpen() ? window_.get() : nullptr; }

ReplayViewer* Session::viewer() { return window() ? viewer_.get() : nullptr; }

std::optional<int> Session::prepare() {
  Options& opt = cl_.options;
  // A replay without a data directory of its own plays in a scratch one, so it never touches the player's save.
  if (!opt.replay.empty() && opt.dataDir.empty()) {
    if (!scratch_->make()) {
      std::cerr << "wildhaul: cannot make a scratch data directory for the replay\n";
      return 1;
    }
    opt.dataDir = scratch_->path.string();
  }
  dataDir_ = opt.dataDir.empty() ? defaultDataDir() : fs::path(opt.dataDir);
  const fs::path& dataDir = dataDir_;
  if (std::string why = prepareDataDir(dataDir); !why.empty()) {
    std::cerr << "wildhaul: unusable data directory: " << why << "\n";
    return 1;
  }
  if (!opt.replay.empty() && !readSave(dataDir).empty()) {
    std::cerr << "wildhaul: " << dataDir.string()
              << " holds a save; a replay starts from the recorded one and "
                 "would overwrite it: give --data-dir a new directory\n";
    return 2;
  }
  if (!opt.record.empty() && isGameFile(fs::path(opt.record), dataDir)) {
    std::cerr << "wildhaul: --record " << opt.record << " names one of the game's own files in " << dataDir.string()
              << "; record into another file\n";
    return 2;
  }
  if (!opt.record.empty()) {
    cl_.replay.gameVersion = replayGameVersion();
    cl_.replay.start = {opt.seed, opt.level, opt.vehicle, opt.menu2, opt.autoplay};
    cl_.replay.save = readSave(dataDir);
  }
  return std::nullopt;
}

std::optional<int> Session::start() {
  const Options& opt = cl_.options;
  // Watching a replay in the window: the playback controls in an engine of their own, made before the game's so
  // that the game's stays the current one.
  if (!opt.replay.empty() && !opt.headless) {
    overlay_ = std::make_unique<Engine>();
    viewer_ = std::make_unique<ReplayViewer>(*overlay_, replayLength(cl_.replay));
    for (int i = 0; i < ReplayViewer::kSpeedCount; ++i)
      if (ReplayViewer::kSpeeds[i] == opt.replaySpeed) viewer_->setSpeedIndex(i);
  }
  engine_ = std::make_unique<Engine>();
  Engine& engine = *engine_;
  engine.setHeadless(opt.headless);
  const fs::path& dataDir = dataDir_;
  engine.dataDir = dataDir;
  engine.log().setVerbose(opt.verbose);
  openSideFiles(engine, dataDir);
  engine.log().write("wildhaul: game data from " + assetsDir().string());
  engine.seed(opt.seed);
  engine.setStore(Store::open(dataDir, [&engine](const std::string& m) {
    engine.log().write(m, false);  // the store prints its messages itself
  }));
  if (!opt.replay.empty())
    for (const auto& [key, v] : cl_.replay.save) {
      if (v.kind == StoreKind::Int) engine.store().setInt(key, v.i);
      if (v.kind == StoreKind::Float) engine.store().setFloat(key, v.f);
      if (v.kind == StoreKind::Text) engine.store().setString(key, v.s);
    }
  loadControls(engine);
  const fs::path phrases = assetsDir() / "localization" / "phrases.json";
  if (!Localization::instance().loadPhrases(phrases))
    throw std::runtime_error("the phrase table " + phrases.string() + " cannot be read");
  applyStoredSettings(engine);
  physics_ = std::make_unique<PhysicsWorld>(engine);
  registerGameScenes(engine);
  // Opened before the first scene, which reads the screen size. Its library (SDL, OpenGL, X11) is loaded only
  // here, so a headless run never maps it.
  if (!opt.headless) {
    std::string why;
    window_ = loadWindow(why);
    frontend::GameWindow* window = window_.get();
    if (!window || !window->open(engine)) {
      // A menu nobody sees would wait for taps for ever: say what to do instead.
      const std::string what = !window               ? "cannot load the window (" + why + ")"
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
  if (opt.levelGiven || opt.level > 0) {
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
  feed_ = std::make_unique<InputFeed>(engine);
  InputFeed& feed = *feed_;
  addPadSteps(feed, engine);
  feed.setHandler(ReplayAction::Kind::Autopilot,
                  [&engine](const ReplayAction& a) { setAutopilot(engine, a.arg == "on"); });
  feed.setHandler(ReplayAction::Kind::Ads, [](const ReplayAction& a) {
    auto& ads = ads::SimulatedAds::instance();
    if (a.arg == "result") {
      ads::ShowResult r{};
      ads::parseShowResult(a.arg2, r);
      ads.setResult(r);
    } else {
      ads.setAvailable(a.arg == "ready");
    }
  });
  if (viewer()) window_->setOverlay(overlay_.get());
  return std::nullopt;
}

int Session::finish(int rc, uint64_t frames) {
  Engine& engine = *engine_;
  if (window_) window_->setOverlay(nullptr);
  reportSound(engine);
  reportVehicle(engine);
  if (!cl_.options.record.empty()) {
    cl_.replay.frames = frames;
    if (std::string why; !saveReplay(cl_.options.record, cl_.replay, why)) {
      std::cerr << "wildhaul: the recording was not saved: " << why << "\n";
      return rc == 0 ? 1 : rc;
    }
  }
  AnalyticsSdk::instance().close();
  // The store says what was lost, and why, when it closes.
  if (!engine.store().flush() && !engine.store().status().notSaving) return rc == 0 ? kExitNotSaved : rc;
  return rc;
}

}  // namespace wh
