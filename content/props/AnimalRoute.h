#pragma once
// The way an animal is meant to walk in a level: way points on the ground and the place it walks to (the pen's
// goal volume, or the loading volume behind the trailer). The level draws it as its guide path; the built-in
// driver walks it like a player who follows the guide.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

/// One walk of a level, on its own scene object.
class AnimalRoute : public Component {
 public:
  /// What the walk is for: "load" (into the trailer) or "pen".
  std::string purpose;
  /// Way points, world space, in walking order.
  std::vector<Vec3> points;
  /// The walk ends inside this object's volume (it may move, like a trailer's loading volume).
  ObjectRef goal;
};

}  // namespace wh
