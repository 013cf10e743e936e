#pragma once
#include <string>

#include "engine/Component.h"

namespace wh {

/// Start-up scene: records the first screen size, fixes the resolution, derives "firstTimeUser", then loads on.
class startingLevel : public Component {
 public:
  std::string environmentName;

  startingLevel();
  void Awake() override;
  void loadLevel();
};

}  // namespace wh
