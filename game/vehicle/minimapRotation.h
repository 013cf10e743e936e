#pragma once
// Keeps the minimap camera over the player at its own height, turned with the player's heading, five times a
// second.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class minimapRotation : public Component {
 public:
  ObjectRef playerTransform;  // found by tag "Player"
  ObjectRef targetTransform;  // whose yaw the map takes

  /// Binds "player" and "followPlayerMini" (the repeating update).
  minimapRotation();
  void Start() override;

  void player();
  void followPlayerMini(Object& target);
  void followPlayerMini();

 private:
  void place(const Object& from, const Object& headingOf);
};

}  // namespace wh
