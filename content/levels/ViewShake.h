#pragma once
// The level's shaken view: a camera riding on the chase camera that rockslides and close lightning shake.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Camera;
class CameraShake;
struct LevelBuild;

/// On a camera riding on the chase camera: drawn in its place only while its shake runs, so the chase camera
/// goes on placing the view and the shake needs no hold of it; at rest it sits exactly on the chase camera.
class ShakeView : public Component {
 public:
  Ref<CameraShake> shake;
  Ref<Camera> view;
  Ref<Camera> chase;
  void Update() override;
};

/// The level's one view shake, made on the chase camera by the first builder that asks; null before the spawn
/// builder has made the chase camera.
CameraShake* viewShake(LevelBuild& b);

}  // namespace wh
