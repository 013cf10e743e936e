#include "game/play/VehicleRecovery.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/Trailer.h"

namespace wh {

namespace {

// Tipped past this from upright counts as overturned: on its side or roof, where it cannot right itself.
constexpr float kOverturnedUp = 0.26f;  // cos 75°
// A vehicle this far under the ground has fallen through it.
constexpr float kFallenDepth = 2;

void stop(Object& o) {
  if (auto* body = o.getComponent<Rigidbody>()) {
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }
}

bool partOf(const Object* o, const Object& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

int VehicleRecovery::cleared() const {
  const int n = static_cast<int>(gates.size());
  if (!chain) return 0;
  const int done = chain->toggleWaypoint ? static_cast<int>(chain->totalChild) - 1 - chain->CPIndex : chain->CPIndex;
  return std::clamp(done, 0, n);
}

void VehicleRecovery::Update() {
  Object* player = controller ? controller->playerRef.get() : nullptr;
  if (player != watched_) {
    watched_ = player;
    stranded_ = 0;
  }
  if (!player) return;
  const Transform& t = player->transform();
  const bool fallen = t.position().y < groundHeight - kFallenDepth;
  const bool overturned = t.up().y < kOverturnedUp;
  if (!fallen && !overturned) {
    stranded_ = 0;
    return;
  }
  stranded_ += engine().time().deltaTime;
  if (stranded_ >= strandedSeconds) recover(fallen ? "below the ground" : "overturned");
}

void VehicleRecovery::recover(const char* why) {
  Object* player = controller ? controller->playerRef.get() : nullptr;
  if (!player) return;
  stranded_ = 0;
  const int done = cleared();
  const int n = static_cast<int>(gates.size());
  Vec3 at = done == 0 ? spawn : gates[static_cast<size_t>(done - 1)];
  const Vec3 next = done < n ? gates[static_cast<size_t>(done)] : destination;
  if (done > 0) {
    // Set down on whatever road is under the gate (a gate's centre floats above it).
    at.y = groundHeight + dropHeight;
    if (PhysicsWorld* world = PhysicsWorld::of(engine()))
      if (auto hit = world->raycast(at + Vec3(0, 20, 0), {0, -1, 0}, 60))
        if (!partOf(hit->object, *player)) at.y = hit->point.y + dropHeight;
  }
  const Vec3 d = next - at;
  const float yaw = d.x == 0 && d.z == 0 ? spawnYaw : glm::degrees(std::atan2(d.x, d.z));

  Transform& t = player->transform();
  t.setPosition(at);
  t.setEulerAngles({0, yaw, 0});
  stop(*player);
  // A trailer goes back in line behind the tractor, its kingpin on the fifth wheel, as the vehicle was built.
  if (Object* trailerObj = player->findChild("Trailer"))
    if (auto* trailer = trailerObj->getComponent<vehicle::Trailer>()) {
      trailerObj->transform().setLocalPosition(trailer->hitchOnTractor - trailer->kingpin);
      trailerObj->transform().setLocalRotation(Quat(1, 0, 0, 0));
      stop(*trailerObj);
    }
  const std::string where = done == 0 ? "the spawn" : "checkpoint " + std::to_string(done);
  const std::string facing = done < n ? "checkpoint " + std::to_string(done + 1) : "the destination";
  debugLog(std::string("Vehicle recovered: ") + why + " for " + std::to_string(static_cast<int>(strandedSeconds)) +
           " s, put back at " + where + " facing " + facing);
}

}  // namespace wh
