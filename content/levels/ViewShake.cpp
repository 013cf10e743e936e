#include "content/levels/ViewShake.h"

#include "content/levels/LevelBuild.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "game/vehicle/CameraShake.h"

namespace wh {

void ShakeView::Update() {
  if (!shake || !view) return;
  // CameraShake moves it during its own update; this one comes first in the object, so a shake that just
  // ended leaves its last pose for one frame at most.
  const bool shaking = shake->Shaking;
  if (!shaking) {
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalRotation(identityQuat());
  }
  if (chase) {
    view->fieldOfView = chase->fieldOfView;
    view->nearClipPlane = chase->nearClipPlane;
    view->farClipPlane = chase->farClipPlane;
    view->backgroundColor = chase->backgroundColor;
  }
  if (view->enabled() != shaking) view->setEnabled(shaking);
}

CameraShake* viewShake(LevelBuild& b) {
  if (b.shake || !b.gc.cameraObj) return b.shake;
  // Shakes only when the player has camera shake on; CameraShake itself asks.
  Object& view = b.e.createObject("ShakeCamera", b.gc.cameraObj.get());
  auto& cam = view.addComponent<Camera>();
  cam.depth = 1;
  cam.setEnabled(false);
  auto& keep = view.addComponent<ShakeView>();
  b.shake = &view.addComponent<CameraShake>();
  keep.shake = b.shake;
  keep.view = &cam;
  keep.chase = b.gc.cameraObj->getComponent<Camera>();
  return b.shake;
}

}  // namespace wh
