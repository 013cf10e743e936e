/*
 * Counts tagged colliders in the volume, so the prompt stays up until the last one leaves; the
 * prompt image belongs to the truckToAnimalChange looked up on enable.
 */
#include "game/mission/truckCubeScript.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/mission/truckToAnimalChange.h"

namespace wh {

void truckCubeScript::OnEnable() { Child1 = engine().findObjectOfType<truckToAnimalChange>(true); }

void truckCubeScript::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagToDetect)) return;
  ++inside_;
  if (truckToAnimalChange* release = Child1.get())
    if (Image* prompt = release->parkingImage.get()) prompt->gameObject().setActive(true);
}

void truckCubeScript::OnTriggerExit(Collider& other) {
  // Test order matters: untagged bodies and exits at count zero stop before the decrement. With
  // two inside, the first exit only lowers the count to 1.
  if (!other.compareTag(tagToDetect) || inside_ == 0 || --inside_ > 0) return;
  if (truckToAnimalChange* release = Child1.get())
    if (Image* prompt = release->parkingImage.get()) prompt->gameObject().setActive(false);
}

}  // namespace wh
