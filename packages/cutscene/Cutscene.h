#pragma once
// Cutscene sequencer: a timeline of a given duration that moves the actors of its track groups, shows its own
// camera while it plays and runs events at set times. Plays in scaled game time.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "packages/cutscene/ActorTrackGroup.h"

namespace wh::cutscene {

/// Something the timeline does at a time (the game's level-clear step at the end of an arrival).
struct Cue {
  double time = 0;
  std::function<void()> action;
};

/// One cutscene.
class Cutscene : public Component {
 public:
  double duration = 5;
  /// Track groups (usually on other objects) whose actors this cutscene moves.
  std::vector<Ref<ActorTrackGroup>> trackGroups;
  /// Shown (and so drawn, given a higher depth than the chase camera) from Play to the end.
  ObjectRef camera;
  /// Run once per play, when the timeline passes their time (or on a skip).
  std::vector<Cue> cues;
  /// Whether a player's tap may cut it short.
  bool skippable = false;

  /// Starts from the beginning (again, if it was playing).
  void Play();
  /// Stops where it is: the camera goes, the remaining cues do not run.
  void Stop();
  /// Jumps to the end: actors take their last pose and the remaining cues run.
  void Skip();
  bool isPlaying() const { return playing_; }
  double elapsed() const { return elapsed_; }
  int playCount() const { return plays_; }
  /// The actor group named `name`, or nullptr.
  ActorTrackGroup* trackGroup(const std::string& name) const;
  void Update() override;

 private:
  void advanceTo(double t);
  void finish();
  bool playing_ = false;
  double elapsed_ = 0;
  int plays_ = 0;
  size_t nextCue_ = 0;
};

}  // namespace wh::cutscene
