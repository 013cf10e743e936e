#pragma once
// The driving HUD's goal pointer: an arrow toward the current objective (the next checkpoint, else the nearest
// release point, bus stop or bay still to reach), its distance in metres, and a hint when at the present speed
// the countdown would run out before the vehicle gets there.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;

class GoalIndicator : public Component {
 public:
  /// The level controller: the player's vehicle, the chain and the countdown.
  Ref<GameControllerScript> controller;
  /// The arrow and the distance ("↗ 120").
  Ref<Text> value;
  /// The hurry hint; active only while the time is short for the distance.
  ObjectRef hint;
  /// The "m" beside the distance; shown only while there is a distance to show.
  ObjectRef unit;
  /// Below this speed (m/s) no arrival time is guessed, so a standing vehicle gets no hint.
  float movingSpeed = 1.0f;

  /// Points at the objective and updates the hint.
  void Update() override;

  /// The arrow for a target `side` metres to the right and `ahead` metres in front: one of eight.
  static const char* arrowFor(float side, float ahead);
  /// True when at `speed` (m/s) the `distance` (m) takes longer than `timeLeft` (s).
  static bool timeIsShort(float distance, float speed, float timeLeft, float movingSpeed);

 private:
  /// Where the objective is now; false when there is none (between levels, in a cutscene).
  bool objective(Vec3& where);
  /// Refreshes the list of zones (a few times a second: walking every object each frame costs too much).
  void scan();

  std::vector<ObjectRef> zones_;
  double nextScan_ = 0;
  std::string shown_;
};

}  // namespace wh
