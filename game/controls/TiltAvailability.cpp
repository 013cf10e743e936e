/*
 * Polls the accelerometer on enabling and every frame, matching button and reason to it.
 */
#include "game/controls/TiltAvailability.h"

#include "engine/Engine.h"
#include "engine/ui/UI.h"

namespace wh {

void TiltAvailability::OnEnable() { refresh(); }
void TiltAvailability::Update() { refresh(); }

void TiltAvailability::refresh() {
  const bool sensor = engine().input().accelerometerPresent();
  if (auto* b = gameObject().getComponent<Button>()) b->interactable = sensor;
  // Equal states mean a mismatch, so setActive runs only on a change.
  if (Object* r = reason.get(); r && r->activeSelf() == sensor) r->setActive(!sensor);
}

}  // namespace wh
