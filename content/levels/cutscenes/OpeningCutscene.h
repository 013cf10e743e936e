#pragma once
// A level's opening cutscene (`openingCutscene` in the level file): a camera flight over the level before the
// control dialog, with a skip button while it plays.
#include <optional>
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

struct LevelBuild;

/// One point of the camera's flight.
struct CameraShot {
  double time = 0;
  Vec3 position{0, 0, 0};
  Vec3 lookAt{0, 0, 0};
};

/// What the file says of the opening cutscene.
struct OpeningCutsceneSpec {
  double duration = 6;
  std::vector<CameraShot> shots;  ///< at least one, in time order
};

/// Reads `openingCutscene` (absent: the level opens straight on the control dialog after 5 s).
std::optional<OpeningCutsceneSpec> readOpeningCutscene(const LevelReader& r, const nlohmann::json& doc);

/// Builds the cutscene, its camera and the skip button, and hands them to the level controller.
void buildOpeningCutscene(LevelBuild& b);

}  // namespace wh
