#pragma once
// Keeps a projector high above the player, turned with the player, five times a second.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class ProjectorScript : public Component {
 public:
  ObjectRef targetTransform;

  /// Binds "followPlayer" (the repeating update).
  ProjectorScript();

  void followPlayer(Object& target);
  void followPlayer();

 private:
  void turnWith(const Object& target);
};

}  // namespace wh
