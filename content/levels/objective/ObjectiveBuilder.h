#pragma once
// What the level asks, said and shown: the objective panel's words, the level's own gauges (distance to the bay,
// cubes cleared) and the pointer on the road ahead of the vehicle that turns towards the goal.
#include "content/levels/LevelBuild.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Checkpoint;
class TakeRotationFrom;
class lookAtDest;
namespace vehicle {
class ChaseCamera;
}
namespace terrain {
class TerrainCollider;
}

/// Keeps the goal pointer under the player's vehicle, aimed at the current objective, its chevron painted on the
/// ground far enough ahead to show past the vehicle in the chase view; hides the chevron close to the last
/// objective, where the bay's own markers show. The screen arrow counts its heading from the vehicle's.
class GoalPointerMount : public Component {
 public:
  ObjectRef goal;
  Ref<Checkpoint> chain;
  Ref<lookAtDest> pointer;
  ObjectRef arrow;
  Ref<TakeRotationFrom> screenArrow;
  float hideWithin = 20;
  /// Length of the chevron along the way (m), for keeping all of it above the ground.
  float chevronLength = 8;
  void Update() override;

 private:
  /// How far ahead of the vehicle the chevron's middle lies, and how much larger than its own size it is painted.
  float ahead(float& scale);
  /// Height of the ground's surface at world x/z: the road level, or the terrain where it rises above it.
  float groundAt(float x, float z);
  /// Places the chevron `distance` ahead along the pointer, `scale` times its own size, lying on the ground there.
  void layChevron(Object& chevron, float distance, float scale);

  ObjectRef player_;
  Ref<vehicle::ChaseCamera> camera_;
  Ref<terrain::TerrainCollider> terrain_;
  double nextTerrainLook_ = 0, nextCameraLook_ = 0;
};

/// The objective panel says the level's own objective.
void buildLevelObjective(LevelBuild& b);
/// The distance gauge to the bay and the cube arena's clearance gauges, where the level file asks for them.
void buildGauges(LevelBuild& b);
/// The pointer on the road ahead of the vehicle, to the current objective.
void buildGoalPointer(LevelBuild& b);

}  // namespace wh
