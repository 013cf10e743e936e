#include "content/levels/zones/RockslideShake.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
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

void ShakeOnEnter::OnTriggerEnter(Collider& other) {
  if (done_ || !shake || !other.compareTag("Player")) return;
  done_ = true;
  shake->DoShake();
}

}  // namespace wh
