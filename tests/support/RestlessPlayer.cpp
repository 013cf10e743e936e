/*
 * Plays one level of the headless game with seeded random input, then hands it to the built-in
 * driver and records what went wrong. Before each engine step a run may choose one act and release
 * whatever is due; after the step it reads the log and checks the dialogs, the time scale and the
 * engine against the controller's state. All input passes through one function that both applies
 * it and writes it to a replay. Acts, releases and checks are timed on unscaled time, so they go
 * on while the game is paused, whereas the level's length is measured in game time. The
 * constructor must finish loading the level before the loop starts, and the report belongs to the
 * caller.
 */
#include "tests/support/RestlessPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "app/lib/Autopilot.h"
#include "app/lib/Program.h"
#include "app/lib/Replay.h"
#include "engine/ui/Focus.h"
#include "game/controls/StoredControls.h"
#include "packages/clock/Timekeeper.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/GameWalk.h"

namespace wh::test {

namespace {

using State = GameControllerScript::GameState;
constexpr double kFrame = 0.02;      // the headless program's frame
constexpr double kOverrun = 60;      // game seconds past the countdown a run may last
constexpr double kStuckSeconds = 3;  // a dialog without a way on for this long holds the player
// How many of the latest log lines the report keeps; older ones drop off the front.
constexpr size_t kLogTail = 60;

// Names the state for the trace and fault lines; a value outside the listed ones gives "?".
const char* stateName(State s) {
  switch (s) {
    case State::isObjective: return "isObjective";
    case State::isControlSelection: return "isControlSelection";
    case State::isWaitForStart: return "isWaitForStart";
    case State::isGamePlay: return "isGamePlay";
    case State::isPause: return "isPause";
    case State::isLevelClear: return "isLevelClear";
    case State::isGameOver: return "isGameOver";
    case State::isLoading: return "isLoading";
  }
  return "?";
}

// Buttons the restless player leaves alone. Home and next leave the level, which the driver would then have to
// find again through the menus. Tilt and the steering wheel are tapped like any other choice: the driver drives
// whatever scheme the player left it.
const std::set<std::string> kNeverTapped = {"PauseHome", "AnimalPauseHome", "ClearHome", "OverHome", "ClearNext"};

// The lines no run may write: a callback's error, an invoke that found no method, a fixed complaint.
bool errorLine(const std::string& l) {
  // A find at position 0 with rfind is a prefix test. "xception" leaves out the first letter so
  // that both "Exception" and "exception" match.
  return l.rfind("Error", 0) == 0 || l.find("xception") != std::string::npos ||
         l.find("couldn't be called") != std::string::npos || l.rfind("Wrong entry", 0) == 0 ||
         l.rfind("Invalid argument", 0) == 0 || l.find("internal failure") != std::string::npos;
}

// The player's own dice, apart from the game's random source.
class Dice {
 public:
  // The multiplier is odd, so different seeds stay different after wrapping at 64 bits; the 1
  // keeps seed 0 from giving state 0.
  explicit Dice(uint64_t seed) : g_(seed * 0x9e3779b97f4a7c15ull + 1) {}
  // An index from 0 to n - 1. With n of 0 it returns 0 and draws nothing, so a caller must check
  // for an empty list before indexing with the result.
  size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(g_() % n); }
  // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly; times 2^-53 that is a
  // fraction from 0 up to but not including 1.
  double between(double a, double b) { return a + (b - a) * static_cast<double>(g_() >> 11) * 0x1.0p-53; }
  bool chance(double p) { return between(0, 1) < p; }

 private:
  std::mt19937_64 g_;
};

// An empty reference counts as not shown, so a dialog the level does not have passes the checks
// that expect it hidden.
bool shown(const ObjectRef& o) { return o && o->activeInHierarchy(); }

class RestlessRun {
 public:
  // Prepares the save, the controls and the random source, loads the level, and only then looks up
  // the objects and keys that the acts choose from. The dice seed joins run and level: seed 2 on
  // level 3 gives 2003, so levels below 1000 never share dice between runs.
  RestlessRun(const RestlessPlan& plan, RestlessReport& report)
      : plan_(plan),
        report_(report),
        dice_(plan.seed * 1000 + static_cast<uint64_t>(plan.level)),  // each level its own disorder
        countdown_(GameControllerScript::defaultCountdown(plan.level)) {
    Engine& e = walk_.engine;
    // As the program starts a run with --level and --vehicle from a fresh save.
    e.seed(plan.seed);
    // The controls, the saved values and the seed have to be in place before the scene loads,
    // since the level starts from them.
    loadControls(e);
    walk_.store->setInt("SelectedVehicle", plan.vehicle);
    walk_.store->setInt("LoadLevel", plan.level);
    walk_.store->setInt("firstTimeUser", 1);
    addKeyFocus(e);
    e.loadSceneNow(plan.level);
    recording_.gameVersion = replayGameVersion();
    // The replay has to start from the same seed, level and vehicle as this run, or its inputs
    // would meet a different game.
    recording_.start = {plan.seed, plan.level, plan.vehicle, false, false};
    // Only recorded, as feed() has nothing to apply for it; it tells the replay the frame length
    // that the entries' frame numbers rest on.
    feed({.kind = ReplayAction::Kind::FrameTime, .seconds = kFrame});
    handoverAt_ = dice_.between(plan.restlessSeconds[0], plan.restlessSeconds[1]);
    // At least two pauses or resumes in the first ten seconds, the objective and the control dialog included.
    for (int i = 0; i < 2; ++i) pauseMoments_.push_back(dice_.between(0.2, 10));
    // play() looks only at the front, so the earlier moment must come first.
    std::sort(pauseMoments_.begin(), pauseMoments_.end());
    // Collects the keys bound in the slots before the gamepad ones. The set drops a key bound
    // twice and keeps a fixed order, so the same dice pick the same key on each run.
    for (int a = 0; a < kActionCount; ++a)
      for (int s = 0; s < ActionMap::kFirstPadSlot; ++s)
        if (const Binding& b = e.input().bindings().binding(static_cast<Action>(a), s); b.kind == Binding::Kind::Key)
          keys_.insert(static_cast<Key>(b.code));
    if (auto* nav = e.findObjectOfType<FocusNavigator>()) {
      nav_ = nav;
      for (const auto& [k, name] : nav->shortcuts) keys_.insert(k);
    }
    keys_.insert(Key::Escape);
  }

  // Input goes in before the step and is stamped with the number of steps already done, so the
  // first acts carry frame 0. Checks follow the step and see its result.
  void run() {
    Engine& e = walk_.engine;
    while (!over()) {
      const double now = e.time().unscaledTime;
      if (!driving_) play(now);
      releaseDue(now);
      e.step(kFrame);
      ++frames_;
      afterFrame();
    }
    recording_.frames = frames_;
    // By now handoverAt_ holds the actual moment of the handover; 0 says the driver never took
    // over.
    report_.handover = driving_ ? handoverAt_ : 0;
    // A run that cleared the level without faults leaves no recording behind.
    if (!report_.faults.empty() || !report_.cleared) saveRecording();
    for (const auto& l : tail_) report_.logTail += l + "\n";
  }

 private:
  // The restless player -----------------------------------------------------------------------------------------

  void play(double now) {
    // The reference is empty while the level reloads; that counts as not lost, so a handover may
    // fall between two starts.
    GameControllerScript* gc = level_.get();
    const bool lost = gc && gc->currentState == State::isGameOver;
    // The driver takes a level that is still on; a player who lost first restarts it (or the run says so).
    if (now >= handoverAt_ && !lost) return handOver(now);
    // A lost level gets 20 more seconds to be restarted by chance: with the handover due at 30 s,
    // the fault comes at 50 s. Handing over then lets afterFrame() end the run, where its own
    // "lost" fault is dropped as a repeat of the kind.
    if (lost && now >= handoverAt_ + 20) {
      fault("lost", "lost in the restless phase and never restarted");
      return handOver(now);
    }
    if (now < nextAct_) return;
    // The next turn is set before the act is chosen, so a turn that ends in no input still uses up
    // its time.
    nextAct_ = now + dice_.between(0.05, 1.2);
    // A due pause moment replaces the random act of this turn. One is taken per turn, so two close
    // together still become two separate acts.
    if (!pauseMoments_.empty() && now >= pauseMoments_.front()) {
      pauseMoments_.erase(pauseMoments_.begin());
      return pauseOrResume();
    }
    // Out of ten turns on average, three tap a button, two tap a random point, one taps a key, two
    // hold a key, one holds a finger and one pauses or resumes.
    switch (dice_.below(10)) {
      case 0:
      case 1:
      case 2: return tapAButton();
      case 3:
      case 4: return tapAPoint();
      case 5: return pressAKey(false);
      case 6:
      case 7: return pressAKey(true);
      case 8: return holdAFinger(now);
      default: return pauseOrResume();
    }
  }

  // Picks among the buttons that a tap at their centre would really reach: interactable, on the
  // canvas, not covered by another control and not on the forbidden list. With none left it taps a
  // random point instead.
  void tapAButton() {
    const auto drawn = drawnElements(walk_.engine);
    std::vector<Button*> can;
    for (UIElement* el : drawn)
      if (auto* b = dynamic_cast<Button*>(el); b && b->interactable && onCanvas(centre(b->rect)) &&
                                               hitAt(drawn, centre(b->rect)).control == b &&
                                               !kNeverTapped.count(b->gameObject().name()))
        can.push_back(b);
    if (can.empty()) return tapAPoint();
    Button& b = *can[dice_.below(can.size())];
    const Vec2 at = centre(b.rect);
    note("tap " + b.gameObject().name() + where(at));
    feed({.kind = ReplayAction::Kind::Tap, .x = at.x, .y = at.y});
  }

  void tapAPoint() {
    const Vec2 at{static_cast<float>(dice_.between(0, kCanvasWidth - 1)),
                  static_cast<float>(dice_.between(0, kCanvasHeight - 1))};
    // A random point can still land on a forbidden button, so its target is looked up first; the
    // skipped tap stays in the trace.
    const std::string on = elementName(tapTarget(drawnElements(walk_.engine), at));
    if (kNeverTapped.count(on)) return note("(no tap" + where(at) + ": " + on + ")");
    note("tap" + where(at) + " on " + on);
    feed({.kind = ReplayAction::Kind::Tap, .x = at.x, .y = at.y});
  }

  // Takes a random key that is not already down, for 0.04 to 0.15 s as a tap or 0.2 to 4 s as a
  // hold. When the filters leave no key, the turn passes without input.
  void pressAKey(bool hold) {
    std::vector<Key> can(keys_.begin(), keys_.end());
    // A key that presses the focused button leaves it alone when that button is one the player never taps.
    const Button* focus = nav_ ? nav_->focused() : nullptr;
    if (focus && kNeverTapped.count(focus->gameObject().name()))
      std::erase_if(can, [&](Key k) { return boundTo(k, Action::Press); });
    // A key already down must not be pressed again: held_ would list it twice, and the earlier
    // release would cut the later hold short.
    std::erase_if(can, [&](Key k) { return isHeld(k); });
    if (can.empty()) return;
    const Key k = can[dice_.below(can.size())];
    const double seconds = hold ? dice_.between(0.2, 4) : dice_.between(0.04, 0.15);
    press(k, seconds, hold);
  }

  // Sends the press itself and the held state as two inputs, and books the release. Callers check
  // isHeld() first.
  void press(Key k, double seconds, bool hold) {
    char line[80];
    std::snprintf(line, sizeof line, "key %s held %.2f s", keyName(k), seconds);
    note(hold ? std::string(line) : std::string("key ") + keyName(k));
    feed({.kind = ReplayAction::Kind::Key, .arg = keyName(k)});
    feed({.kind = ReplayAction::Kind::KeyDown, .arg = keyName(k)});
    // Counted in unscaled time, so a key held into a pause still comes up.
    held_.push_back({k, walk_.engine.time().unscaledTime + seconds});
  }

  void holdAFinger(double now) {
    // There is a single holding finger; while it is down, the turn becomes a button tap.
    if (finger_) return tapAButton();
    const auto drawn = drawnElements(walk_.engine);
    std::vector<Vec2> pedals;
    // Gathers the centres of the drawn hold controls that nothing covers. When there are some,
    // four holds in five go to one of them and the rest to a random point.
    for (UIElement* el : drawn)
      if (el->gameObject().getComponent<HoldControl>() && hitAt(drawn, centre(el->rect)).top == el)
        pedals.push_back(centre(el->rect));
    const Vec2 at = !pedals.empty() && dice_.chance(0.8)
                        ? pedals[dice_.below(pedals.size())]
                        : Vec2{static_cast<float>(dice_.between(0, kCanvasWidth - 1)),
                               static_cast<float>(dice_.between(0, kCanvasHeight - 1))};
    const std::string on = elementName(tapTarget(drawn, at));
    if (kNeverTapped.count(on)) return note("(no finger" + where(at) + ": " + on + ")");
    const double seconds = dice_.between(0.2, 4);
    char line[120];
    std::snprintf(line, sizeof line, "finger held%s %.2f s", where(at).c_str(), seconds);
    note(line);
    feed({.kind = ReplayAction::Kind::Press, .x = at.x, .y = at.y});
    // Remembers the point as well as the time, because the release is sent at the same place.
    finger_ = Finger{at, now + seconds};
  }

  // Pauses or resumes by any of the player's ways: the button, Escape, or the pause key.
  void pauseOrResume() {
    GameControllerScript* gc = level_.get();
    const bool paused = gc && gc->currentState == State::isPause;
    switch (dice_.below(3)) {
      case 0: {
        // The level may show the ordinary button or the animal's, so both names are tried, for
        // resuming when paused and for pausing otherwise.
        const std::vector<std::string> names = paused ? std::vector<std::string>{"PauseResume", "AnimalPauseResume"}
                                                      : std::vector<std::string>{"PauseButton", "AnimalPauseButton"};
        for (const auto& n : names)
          if (Button* b = drawnButton(drawnElements(walk_.engine), n)) {
            const Vec2 at = centre(b->rect);
            // A button covered by something else is passed over, since the tap would land on what
            // lies on top.
            if (tapTarget(drawnElements(walk_.engine), at) != b) continue;
            note("tap " + n + where(at));
            return feed({.kind = ReplayAction::Kind::Tap, .x = at.x, .y = at.y});
          }
        note(std::string("(no ") + (paused ? "resume" : "pause") + " button)");
        return;
      }
      case 1:
        if (!isHeld(Key::Escape)) press(Key::Escape, dice_.between(0.04, 0.15), false);
        return;
      default:
        // Takes the first key in the set's order that is bound to pause and not down; with none,
        // nothing happens.
        for (Key k : keys_)
          if (boundTo(k, Action::Pause) && !isHeld(k)) return press(k, dice_.between(0.04, 0.15), false);
    }
  }

  // Lets go of the keys and the finger whose time is up, or of everything once the driver is on.
  // The small tolerance absorbs rounding in the summed frame times: a key pressed at 10.00 s for
  // 0.04 s comes up before the step at 10.04 s, not one frame later.
  void releaseDue(double now) {
    for (auto it = held_.begin(); it != held_.end();) {
      if (now >= it->until - 1e-9 || driving_) {
        feed({.kind = ReplayAction::Kind::KeyUp, .arg = keyName(it->key)});
        it = held_.erase(it);
      } else {
        ++it;
      }
    }
    if (finger_ && (now >= finger_->until - 1e-9 || driving_)) {
      feed({.kind = ReplayAction::Kind::Release, .x = finger_->at.x, .y = finger_->at.y});
      finger_.reset();
    }
  }

  void handOver(double now) {
    // Set before releaseDue() so that every key and finger is let go at once, and the releases
    // stand in the recording ahead of the driver's start. From here on play() is no longer called.
    driving_ = true;
    handoverAt_ = now;
    releaseDue(now);
    note("autopilot on");
    feed({.kind = ReplayAction::Kind::Autopilot, .arg = "on"});
  }

  bool isHeld(Key k) const {
    return std::any_of(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.key == k; });
  }
  // Looks through all slots of the action but compares only key bindings, as the codes of other
  // kinds are not keys.
  bool boundTo(Key k, Action a) const {
    for (const Binding& b : walk_.engine.input().bindings().slotsOf(a))
      if (b.kind == Binding::Kind::Key && static_cast<Key>(b.code) == k) return true;
    return false;
  }

  // Feeds one input as the program's run loop does, and keeps it in the recording.
  void feed(const ReplayAction& a) {
    // Stamped with the steps done so far, which is the frame this input takes effect in.
    recording_.entries.push_back({frames_, a});
    Engine& e = walk_.engine;
    using K = ReplayAction::Kind;
    switch (a.kind) {
      // The name is turned back into a key without a check, so it must be one that keyName() gave
      // out.
      case K::Key: e.input().pressKey(*keyFromName(a.arg)); break;
      case K::KeyDown: e.input().setKeyHeld(*keyFromName(a.arg), true); break;
      case K::KeyUp: e.input().setKeyHeld(*keyFromName(a.arg), false); break;
      case K::Tap: tapAt(e, {a.x, a.y}); break;
      case K::Press: pointer_.press(drawnElements(e), {a.x, a.y}); break;
      case K::Release: pointer_.release(drawnElements(e), {a.x, a.y}); break;
      case K::Autopilot: setBuiltInDriver(e, a.arg == "on"); break;
      default: break;
    }
  }

  // What every frame is held to -----------------------------------------------------------------------------------

  void afterFrame() {
    // Reads the log, follows the level across restarts and decides when the run is over. The frame
    // that finds a new controller only resets the counters; the checks start one frame later.
    Engine& e = walk_.engine;
    readLog();
    // Empty at first and again once a restart has removed the old controller, which is how a new
    // start is noticed.
    if (!level_) {
      if (auto* gc = e.findObjectOfType<GameControllerScript>()) {
        level_ = gc;
        ++report_.starts;
        startedAt_ = e.time().time;
        clearedAt_ = -1;
        winsThisStart_ = 0;
        if (report_.starts > 1) note("(the level starts again)");
      } else if (report_.starts > 0 && ++framesWithoutLevel_ > 150) {
        fault("left", "the level is gone and no level came back");
        ended_ = true;
      }
      return;
    }
    framesWithoutLevel_ = 0;
    GameControllerScript& gc = *level_;
    checkHud(gc);
    const double now = e.time().unscaledTime;
    if (now >= nextStuckCheck_) {
      nextStuckCheck_ = now + 1;
      checkWayOn(gc);
    }
    // Game time stands still at time scale 0, so pauses do not count towards the limit below.
    report_.gameSeconds = e.time().time - startedAt_;
    if (gc.currentState == State::isLevelClear && clearedAt_ < 0) clearedAt_ = now;
    // The clear is judged 2 s after it was first seen, so that a second win line or a change of
    // state in that time still shows.
    if (clearedAt_ >= 0 && now - clearedAt_ > 2) {
      report_.cleared = gc.currentState == State::isLevelClear;
      if (winsThisStart_ != 1) fault("wins", std::to_string(winsThisStart_) + " \"You Win\" lines for one clear");
      ended_ = true;
    }
    // Losing is a fault only once the driver plays; in the restless phase the player may lose and
    // restart.
    if (driving_ && gc.currentState == State::isGameOver && !ended_) {
      fault("lost", "the driver lost the level (" + clock(gc) + ", driver " + driverPhase() + ")");
      ended_ = true;
    }
    // With a countdown of 90 s the run may last 150 s of game time from the latest start.
    if (report_.gameSeconds > countdown_ + kOverrun && !ended_) {
      fault("long", "not over after " + std::to_string(countdown_) + " + " + std::to_string(int(kOverrun)) +
                        " s of game time (" + clock(gc) + ", driver " + driverPhase() + ")");
      ended_ = true;
    }
  }

  // Holds the state and the screen to each other in both directions: a dialog without its state is
  // a fault just as a state without its dialog is.
  void checkHud(GameControllerScript& gc) {
    const State s = gc.currentState;
    const bool pause = shown(gc.pauseDialogue), animalPause = shown(gc.animalPauseDialogue);
    const bool clear = shown(gc.levelClearDialogue), over = shown(gc.gameOverDialogue);
    const bool control = shown(gc.controlDialogue);
    const float scale = walk_.engine.time().timeScale;
    auto is = [](bool b) { return b ? " is shown" : " is not shown"; };
    if ((s == State::isPause) != (pause || animalPause))
      fault("pause", std::string("the pause dialog") + is(pause) + ", the animal's" + is(animalPause));
    if (pause && animalPause) fault("pauses", "both pause dialogs are shown");
    if ((s == State::isLevelClear) != clear) fault("clear", std::string("the level-clear dialog") + is(clear));
    if ((s == State::isGameOver) != over) fault("over", std::string("the game-over dialog") + is(over));
    // The control dialog must be up in its own state and may also stay up in a pause; anywhere
    // else it is a fault.
    if ((s == State::isControlSelection && !control) ||
        (control && s != State::isControlSelection && s != State::isPause))
      fault("control", std::string("the control dialog") + is(control));
    const bool still = s == State::isPause || s == State::isLevelClear || s == State::isGameOver;
    // Time must stand still in exactly these three states, so a frozen game in play and a moving
    // one in a pause are both faults.
    if (still != (scale == 0)) fault("scale", "the time scale is " + std::to_string(scale));
    // Play begins with the engine start (it runs a second after the button); no way of playing stops it.
    const auto* car = gc.carController.get();
    // Counts frames in a row and starts again at 0 when the engine runs or play stops; a missing
    // car counts as not running. The fault comes at frame 101, at 2.02 s.
    playingStopped_ = s == State::isGamePlay && !(car && car->engineRunning) ? playingStopped_ + 1 : 0;
    if (playingStopped_ * kFrame > 2) fault("engine", "playing, and the engine does not run");
  }

  // A state that waits for the player must show a way on that a finger can reach; the traffic keeps the level's
  // pace whatever keys the player presses.
  void checkWayOn(GameControllerScript& gc) {
    // Searched for when the reference is empty, so a new level's object is found after a restart.
    if (!timekeeper_) timekeeper_ = walk_.engine.findObjectOfType<clock::Timekeeper>();
    if (const clock::GlobalClock* traffic = timekeeper_ ? timekeeper_->find("Traffic") : nullptr;
        traffic && traffic->localTimeScale != 1.0f)
      fault("traffic", "the traffic clock runs at " + std::to_string(traffic->localTimeScale));
    std::vector<std::string> ways;
    switch (gc.currentState) {
      case State::isPause: ways = {"PauseResume", "AnimalPauseResume"}; break;
      case State::isControlSelection: ways = {"ControlButtons", "KeepControls"}; break;
      case State::isWaitForStart: ways = {"Engine ON/OFF"}; break;
      case State::isGameOver: ways = {"OverRestart"}; break;
      // The other states do not wait for one of these buttons, so the count starts again.
      default: stuckFor_ = 0; return;
    }
    const auto reachable = walk_.reachableButtons();
    if (std::any_of(ways.begin(), ways.end(), [&](const std::string& w) { return reachable.count(w) > 0; })) {
      stuckFor_ = 0;
      return;
    }
    // afterFrame() calls this about once a second, so the count is in seconds and the third failed
    // check in a row is the fault. One reachable button from the list is enough to clear it.
    if (++stuckFor_ >= kStuckSeconds) fault("stuck", "no " + ways.front() + " a finger can reach");
  }

  void readLog() {
    Log& log = walk_.engine.log();
    for (const std::string& l : log.lines()) {
      // The minimap footprint knows the sizes of vehicles 0 to 2 only and says a bare "Error" for the others, as
      // designed.
      const bool footprint = l == "Error" && plan_.vehicle > 2;
      // The line is part of the kind, so each different error is reported once, however often it
      // is written.
      if (errorLine(l) && !footprint) fault("log:" + l, "the log says: " + l);
      if (l == "You Win") ++winsThisStart_;
      tail_.push_back(l);
      if (tail_.size() > kLogTail) tail_.pop_front();
    }
    // Without this the next frame would read the same lines again and count one win several times.
    log.clear();
  }

  // Drops the fraction, so 12.9 reads as 12. The name does not hide the clock namespace, because a
  // name before :: is looked up among namespaces and types only.
  static std::string clock(const GameControllerScript& gc) {
    return std::to_string(static_cast<int>(gc.presentLevelTimer)) + " s on the clock";
  }

  // The driver's phase and the vehicle as it stands, for a run that did not end well.
  std::string driverPhase() const {
    auto* pilot = walk_.engine.findObjectOfType<Autopilot>();
    std::string s = pilot ? "'" + pilot->phase() + "'" : "off";
    const GameControllerScript* gc = level_.get();
    const vehicle::CarController* car = gc ? gc->carController.get() : nullptr;
    if (!car) return s;
    const Vec3 p = car->transform().position();
    char line[240];
    std::snprintf(line, sizeof line,
                  "; the vehicle at (%.1f, %.1f, %.1f), %.1f km/h, throttle %.2f, lever %d, gear %d, engine %s, "
                  "%d wheels down",
                  p.x, p.y, p.z, car->speedKmh(), car->throttle(), static_cast<int>(car->gearPosition()), car->gear(),
                  car->engineRunning ? "on" : "off", car->wheelsOnGround());
    s += line;
    for (Object* o : walk_.engine.findAllWithTag("Traffic"))
      if (const Vec3 q = o->transform().position(); glm::length(q - p) < 25) {
        std::snprintf(line, sizeof line, "; %s at (%.1f, %.1f, %.1f)", o->name().c_str(), q.x, q.y, q.z);
        s += line;
      }
    return s;
  }

  // The report ----------------------------------------------------------------------------------------------------

  std::string moment() const {
    const Engine& e = walk_.engine;
    const GameControllerScript* gc = level_.get();
    char s[120];
    std::snprintf(s, sizeof s, "%7.2f s, frame %llu, %s", e.time().unscaledTime,
                  static_cast<unsigned long long>(frames_), gc ? stateName(gc->currentState) : "no level");
    return s;
  }
  static std::string where(Vec2 p) {
    char s[40];
    std::snprintf(s, sizeof s, " at (%.0f, %.0f)", p.x, p.y);
    return s;
  }
  void note(const std::string& what) { report_.trace += moment() + ": " + what + "\n"; }
  // Keeps only the first fault of each kind, since most checks run every frame and a lasting fault
  // would otherwise fill the report.
  void fault(const std::string& kind, const std::string& what) {
    if (!faultKinds_.insert(kind).second) return;
    report_.faults.push_back(moment() + ": " + what);
    note("FAULT: " + what);
  }

  bool over() const {
    if (ended_) return true;
    // However the run goes, it ends: the restless phase, the countdown and its overrun, and the pauses of both.
    return walk_.engine.time().unscaledTime > plan_.restlessSeconds[1] + 20 + 2 * (countdown_ + kOverrun);
  }

  void saveRecording() {
    const auto file =
        std::filesystem::path(::testing::TempDir()) /
        ("wildhaul-restless-level" + std::to_string(plan_.level) + "-seed" + std::to_string(plan_.seed) + ".replay");
    std::string why;
    // A failed save does not stop the run; the reason takes the place of the file's path in the
    // report.
    if (saveReplay(file, recording_, why))
      report_.replayFile = file.string();
    else
      report_.replayFile = "(not saved: " + why + ")";
  }

  struct HeldKey {
    Key key;
    double until;
  };
  struct Finger {
    Vec2 at;
    double until;
  };

  const RestlessPlan plan_;
  RestlessReport& report_;
  // Declared ahead of the references and the pointer below, so the engine is destroyed after them.
  GameWalk walk_;
  Dice dice_;
  const int countdown_;
  Replay recording_;
  uint64_t frames_ = 0;
  std::set<Key> keys_;
  Ref<FocusNavigator> nav_;
  Ref<clock::Timekeeper> timekeeper_;
  std::vector<HeldKey> held_;
  std::optional<Finger> finger_;
  Pointer pointer_;  // the finger that holds
  std::vector<double> pauseMoments_;
  // All three are in unscaled seconds. The handover starts as the planned moment and becomes the
  // actual one.
  double handoverAt_ = 0, nextAct_ = 0, nextStuckCheck_ = 0;
  bool driving_ = false, ended_ = false;
  Ref<GameControllerScript> level_;
  // The start is in game time and the clear in unscaled time, so the two must not be subtracted;
  // -1 means not cleared yet.
  double startedAt_ = 0, clearedAt_ = -1;
  int winsThisStart_ = 0;
  int framesWithoutLevel_ = 0;
  int stuckFor_ = 0;
  int playingStopped_ = 0;  // frames in play without a running engine
  std::set<std::string> faultKinds_;
  std::deque<std::string> tail_;
};

}  // namespace

// Takes the plan as an argument because the report does not keep it.
std::string RestlessReport::describe(const RestlessPlan& plan) const {
  std::string s = "level " + std::to_string(plan.level) + ", vehicle " + std::to_string(plan.vehicle) + ", seed " +
                  std::to_string(plan.seed) + (cleared ? ": cleared" : ": not cleared") + "\n";
  for (const auto& f : faults) s += "  fault " + f + "\n";
  if (!replayFile.empty()) s += "recording: wildhaul --headless --verbose --replay " + replayFile + "\n";
  s += "input trace:\n" + trace + "debug log, last lines:\n" + logTail;
  return s;
}

// The run and its engine are gone once this statement ends; the report holds plain text and
// numbers that outlive them.
RestlessReport playRestlessly(const RestlessPlan& plan) {
  RestlessReport report;
  RestlessRun(plan, report).run();
  return report;
}

}  // namespace wh::test
