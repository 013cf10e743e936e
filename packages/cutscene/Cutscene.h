#pragma once
// Cutscene sequencer: a timeline of a given duration with actor groups; plays in scaled game time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh::cutscene {

/// A group of actors the cutscene moves (the game reads and swaps them).
struct TrackGroup {
  std::string name;
  std::vector<ObjectRef> actors;
};

/// One cutscene.
class Cutscene : public Component {
 public:
  double duration = 5;
  std::vector<TrackGroup> trackGroups;

  void Play() {
    playing_ = true;
    elapsed_ = 0;
    ++plays_;
  }
  void Stop() { playing_ = false; }
  /// Jumps to the end (skip).
  void Skip() { elapsed_ = duration, playing_ = false; }
  bool isPlaying() const { return playing_; }
  double elapsed() const { return elapsed_; }
  int playCount() const { return plays_; }
  void Update() override;

 private:
  bool playing_ = false;
  double elapsed_ = 0;
  int plays_ = 0;
};

}  // namespace wh::cutscene
