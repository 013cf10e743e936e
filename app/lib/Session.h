#pragma once
// One run's game: its data directory, the engine with its store, log, analytics, phrases and physics, the window,
// the first scene and the built-in driver; at the end the run's report, its recording and its save.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/lib/CommandLine.h"

namespace wh {

class Engine;
class InputFeed;
class PhysicsWorld;
class ReplayViewer;

namespace frontend {
class GameWindow;
}

/// What the stored settings decide before the first scene, whichever scene that is (the menus', or a level's for
/// `--level`): the language of the texts.
void applyStoredSettings(Engine& engine);

/// The game a run plays.
class Session {
 public:
  explicit Session(CommandLine& commandLine);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Makes or checks the data directory (a scratch one for a replay without one) and notes a recording's start.
  /// Returns the exit status when the run cannot start, with what to say said.
  std::optional<int> prepare();
  /// Opens the engine, the store, the side files, the phrases, the physics, the window, the first scene and the
  /// driver. Returns the exit status when the run cannot start; throws what the store and the levels throw.
  std::optional<int> start();

  Engine& engine() { return *engine_; }
  InputFeed& feed() { return *feed_; }
  /// The open window, or null for a headless run.
  frontend::GameWindow* window();
  /// The replay viewer's controls when a recording is watched in the window, or null.
  ReplayViewer* viewer();

  /// The end of the run after `frames` frames, whose status was `rc`: the report lines, the recording saved, the
  /// analytics closed, the save flushed. Returns the run's exit status.
  int finish(int rc, uint64_t frames);

 private:
  struct Scratch;
  CommandLine& cl_;
  std::unique_ptr<Scratch> scratch_;
  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> overlay_;  // the viewer's own, made before the game's so that stays the current one
  std::unique_ptr<ReplayViewer> viewer_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<frontend::GameWindow> window_;
  std::unique_ptr<InputFeed> feed_;
};

}  // namespace wh
