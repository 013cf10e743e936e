#pragma once
// Hangs a level's luggage parts (spawn points, drop and return volumes) on the player's roof rack once the
// vehicle is on the road, so the bags are placed on the rack and the volumes ride along with it.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class luggageController;

/// Moves `parts` under the rack of the vehicle tagged "Player", keeping their local positions, then stops.
class LuggageRackMount : public Component {
 public:
  std::vector<ObjectRef> parts;
  /// Places the items (its "instantiateLuggageObj") half a second after mounting: a level whose bags start on
  /// the rack must wait for the vehicle.
  Ref<luggageController> placeOnMount;

  void Update() override;
  /// The parts hang on a rack (false until the vehicle is there, and for good on a vehicle without one).
  bool mounted() const { return mounted_; }

 private:
  bool mounted_ = false;
};

}  // namespace wh
