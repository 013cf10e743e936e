#include "app/lib/autopilot/ReverseHoldTask.h"

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/mission/HoldZone.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

namespace {

// Past the zone's far end by more than the longest vehicle's body, so the drive through leaves the zone (and
// its hold timer) before the vehicle turns to back in.
constexpr float kClearOfZone = 14;

float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

bool ReverseHoldTask::applies(Autopilot& pilot) {
  zone_ = {};
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  const auto v = pilot.vehicle();
  if (!v) return false;
  if (const double now = pilot.engine().time().unscaledTime; now >= nextScan_) {
    nextScan_ = now + 0.25;
    zones_.clear();
    // Through the bays' list the stand-in task reads too: one list for the engine to keep instead of two.
    for (BayZone* z : pilot.engine().findObjectsOfType<BayZone>())
      if (auto* h = dynamic_cast<HoldZone*>(z); h && h->reverseParking) zones_.emplace_back(h);
  }
  float best = 1e9f;
  for (auto& z : zones_)
    if (z && z->isActiveAndEnabled())
      if (const float d = flat(v->reference, z->transform().position()); d < best) best = d, zone_ = z;
  if (!zone_) return false;
  // A gate still to pass that is nearer comes first.
  if (const Checkpoint* chain = gc->checkPointParent.get();
      chain && chain->CPIndex >= 0 && chain->CPIndex < static_cast<int>(chain->CPArray.size()))
    if (const Object* gate = chain->CPArray[static_cast<size_t>(chain->CPIndex)].get();
        gate && gate->activeInHierarchy() && flat(v->reference, gate->transform().position()) < best) {
      zone_ = {};
      return false;
    }
  return true;
}

void ReverseHoldTask::step(Autopilot& pilot) {
  const Transform& zone = zone_->transform();
  const auto* box = zone_->gameObject().getComponent<BoxCollider>();
  const float halfLength = box ? box->size().z / 2 : 6.0f;
  backIn_.step(pilot, *pilot.vehicle(), zone.position(), zone.forward(), halfLength + kClearOfZone,
               {"driving past the holding zone", "backing into the holding zone", "standing in the holding zone"});
}

}  // namespace wh::autopilot
