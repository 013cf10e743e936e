#pragma once
// The cage carrier of a vehicle template: the caged animals (in `allAnimals` order), the cage gate with its
// four-parameter state machine, the guide path an animal walks in by, the truck's marker for the minimap, and
// the point behind the vehicle where an animal is loaded. The hand-over finds them by their tags.
#include "engine/Engine.h"

namespace wh {

class AnimalsOpenInLevels;

/// Where the carrier sits on the vehicle, in the carrier object's space.
struct CagePlacement {
  Vec3 cageAt{0, 0, 0};  ///< centre of a cage on the bed
  float rearZ = 0;       ///< the carrier's tail end
  float groundY = 0;     ///< the ground under the carrier
};

/// The caged animals, in `allAnimals` order: lion, zebra, elephant, horse, bear, hippo.
inline constexpr int kCagedAnimalCount = 6;

/// Builds the carrier's tagged parts under `carrier` and fills `animals.allAnimals`.
void buildCageCarrier(Engine& e, Object& carrier, const CagePlacement& at, AnimalsOpenInLevels& animals);

}  // namespace wh
