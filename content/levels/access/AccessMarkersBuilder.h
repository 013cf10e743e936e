#pragma once
// With the colour-blind-safe markers chosen, gives every marker the level's other builders placed its safe
// colour and its own shape. Runs after every builder that places markers; with the usual palette it does nothing.
#include "content/levels/LevelBuild.h"

namespace wh {

/// Recolours and reshapes the level's markers when the stored setting asks for it.
void buildAccessMarkers(LevelBuild& b);

}  // namespace wh
