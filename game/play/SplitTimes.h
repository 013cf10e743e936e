#pragma once
// Checkpoint split times against the level's best run: at each gate the time since the drive began and how far
// ahead (-) or behind (+) the best run it is. A cleared run faster at the last gate becomes the new best, kept
// in the save under "wildhaul.bestSplits.<level>" (seconds at each gate, comma-separated).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;

class SplitTimes : public Component {
 public:
  /// The level controller: its state, chain and level number.
  Ref<GameControllerScript> controller;
  /// Where the split goes; empty between gates.
  Ref<Text> value;
  /// How long a split stays up (seconds of game time).
  float showFor = 3;

  /// Notes gates as they are passed, shows their splits and keeps a better run.
  void Update() override;

  /// The stored key of a level's best splits.
  static std::string storeKey(int level);
  /// "0:25.4", and " (-1.2)" / " (+0.8)" against `best` when there is one (best < 0: none).
  static std::string describe(float split, float best);
  /// Splits from their stored text; empty for a damaged or missing one.
  static std::vector<float> parse(const std::string& text);

 private:
  double start_ = -1;  ///< game time at which the drive began; -1 before
  int passed_ = 0;     ///< gates passed so far
  std::vector<float> splits_, best_;
  double hideAt_ = 0;
  bool kept_ = false;
};

}  // namespace wh
