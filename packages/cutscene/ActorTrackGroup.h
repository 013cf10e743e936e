#pragma once
// A track group of the cutscene sequencer: key poses played on actors that the game binds at run time (a bus door).
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh::cutscene {

/// One key of a track: an offset from the actor's pose when the cutscene reached it, at a time of the cutscene.
struct PoseKey {
  double time = 0;             ///< seconds from the cutscene's start
  Vec3 position{0, 0, 0};      ///< local position offset, metres
  Vec3 eulerDegrees{0, 0, 0};  ///< local rotation offset, degrees
};

/// Put on a scene object; the cutscene that lists it moves every actor along `keys` while it plays.
class ActorTrackGroup : public Component {
 public:
  std::string trackName;
  /// The objects moved; the game may set them at any time, before or during a play.
  std::vector<ObjectRef> actors;
  /// Keys in time order; between keys the offset is interpolated linearly, after the last it holds.
  std::vector<PoseKey> keys;

  /// Called by the cutscene: poses every bound actor at `time`, remembering an actor's rest pose when first seen.
  void apply(double time);
  /// Called by the cutscene when a play starts: rest poses are taken afresh.
  void restart() { rest_.clear(); }
  /// The offset at `time`.
  PoseKey sample(double time) const;

 private:
  struct Rest {
    Vec3 position;
    Quat rotation;
  };
  std::map<const Object*, Rest> rest_;
};

}  // namespace wh::cutscene
