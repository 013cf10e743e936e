#pragma once
// The rumble of a rockslide: the view shakes for a moment as the stones come down.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Camera;
class CameraShake;

/// On a camera riding on the chase camera: drawn in its place only while its shake runs, so the chase camera
/// goes on placing the view and the shake needs no hold of it; at rest it sits exactly on the chase camera.
class ShakeView : public Component {
 public:
  Ref<CameraShake> shake;
  Ref<Camera> view;
  Ref<Camera> chase;
  void Update() override;
};

/// A volume that shakes the view when the player's vehicle drives in, once.
class ShakeOnEnter : public Component {
 public:
  Ref<CameraShake> shake;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool done_ = false;
};

}  // namespace wh
