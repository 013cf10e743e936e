#pragma once
// What the level asks, said and shown: the objective panel's words, the level's own gauges (distance to the bay,
// cubes cleared) and the pointer on the road ahead of the vehicle that turns towards the goal.
#include "content/levels/LevelBuild.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Checkpoint;
class lookAtDest;

/// Keeps the goal pointer on the road under the player's vehicle, aimed at the current objective; hides it close
/// to the last one, where the bay's own markers show.
class GoalPointerMount : public Component {
 public:
  ObjectRef goal;
  Ref<Checkpoint> chain;
  Ref<lookAtDest> pointer;
  ObjectRef arrow;
  float hideWithin = 20;
  void Update() override;

 private:
  ObjectRef player_;
};

/// The objective panel says the level's own objective.
void buildLevelObjective(LevelBuild& b);
/// The distance gauge to the bay and the cube arena's clearance gauges, where the level file asks for them.
void buildGauges(LevelBuild& b);
/// The pointer on the road ahead of the vehicle, to the current objective.
void buildGoalPointer(LevelBuild& b);

}  // namespace wh
