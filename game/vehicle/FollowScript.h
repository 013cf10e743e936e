#pragma once
// A flat rectangle that rides with a vehicle or its trailer, sized to its footprint (the player's shape on the
// minimap).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class FollowScript : public Component {
 public:
  ObjectRef followTransform;

  void Update() override;
  /// Follows `toFollow` and takes the footprint of the selected vehicle ("SelectedVehicle"), or of its trailer.
  void followObject(Object* toFollow, bool isTrailer);

 private:
  // The followed object and both pose versions as of the last write.
  ObjectRef followed_;
  uint32_t followedPose_ = 0, ownPose_ = 0;
};

}  // namespace wh
