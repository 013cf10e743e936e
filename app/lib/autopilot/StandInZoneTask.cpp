#include "app/lib/autopilot/StandInZoneTask.h"

#include <limits>
#include <string>

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "app/lib/autopilot/Steering.h"
#include "engine/Engine.h"
#include "game/mission/FinalDestinationCheck.h"
#include "game/mission/FinalDestinationhilliBus.h"
#include "game/mission/HoldZone.h"
#include "game/mission/finalParking.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "game/play/destinationAnimation.h"
#include "game/play/subObjective.h"
#include "packages/cutscene/Cutscene.h"

namespace wh::autopilot {

namespace {

// Distance in the ground plane.
float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void StandInZoneTask::scan(Autopilot& pilot) {
  const double now = pilot.engine().time().unscaledTime;
  if (now < nextScan_) return;
  nextScan_ = now + 0.25;  // walking every object each frame would cost more than the driving
  Engine& e = pilot.engine();
  stops_.clear();
  holds_.clear();
  holdBias_.clear();
  buses_.clear();
  // Stops and holding zones are both bays: one list of the bays gives each in the order a list of its own would
  // (the engine rebuilds a list per type asked for after every change in the scene, so fewer types cost less).
  for (BayZone* z : e.findObjectsOfType<BayZone>()) {
    if (auto* s = dynamic_cast<subObjective*>(z)) stops_.emplace_back(s);
    if (auto* h = dynamic_cast<HoldZone*>(z)) {
      holds_.emplace_back(h);
      holdBias_.push_back(dynamic_cast<FinalDestinationCheck*>(h) ? 0.0f : 1000.0f);
      if (auto* bus = dynamic_cast<FinalDestinationhilliBus*>(h)) buses_.emplace_back(bus);
    }
  }
  parks_.clear();
  for (finalParking* p : e.findObjectsOfType<finalParking>()) parks_.emplace_back(p);
  arrivals_.clear();
  for (destinationAnimation* a : e.findObjectsOfType<destinationAnimation>(true)) arrivals_.emplace_back(a);
}

bool StandInZoneTask::applies(Autopilot& pilot) {
  zone_ = {};
  waiting_ = false;
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  scan(pilot);
  for (auto& stop : stops_)
    if (stop && stop->drivingCanvasDeactivate) {
      waiting_ = true, waitingFor_ = "waiting for the interface to come back";
      return true;
    }
  // The bus's arrival scene at a parking volume: the level ends when it has played.
  for (auto& arrival : arrivals_)
    if (arrival && arrival->isActiveAndEnabled() && arrival->destination_cutscene &&
        arrival->destination_cutscene->isPlaying()) {
      waiting_ = true, waitingFor_ = "watching the arrival";
      return true;
    }
  // An arrival cutscene is playing: the player watches, hands off.
  for (auto& ref : buses_)
    if (FinalDestinationhilliBus* bus = ref.get(); bus && bus->cutscene && bus->cutscene->isPlaying()) {
      waiting_ = true, waitingFor_ = "waiting for the interface to come back";
      return true;
    }
  const auto v = pilot.vehicle();
  if (!v) return false;

  // The zones still to stand in, nearest first; a checked stop counts before a final one.
  float best = std::numeric_limits<float>::max();
  auto consider = [&](Object& o, const char* what, float bias) {
    const float d = flat(v->reference, o.transform().position()) + bias;
    if (d < best) best = d, zone_ = &o, what_ = what;
  };
  for (auto& stop : stops_)
    if (stop && stop->isActiveAndEnabled() && !stop->remove_pointers_activate && !stop->reverseParking)
      consider(stop->gameObject(), "bus stop", 0);
  for (size_t i = 0; i < holds_.size(); ++i)
    if (HoldZone* hold = holds_[i].get(); hold && hold->isActiveAndEnabled() && !hold->reverseParking)
      consider(hold->gameObject(), "holding zone", holdBias_[i]);
  for (auto& park : parks_)
    if (park && park->isActiveAndEnabled() && !park->completed()) consider(park->gameObject(), "parking volume", 0);
  if (!zone_) return false;

  // The chain comes first where its next gate is nearer than the zone.
  if (const Checkpoint* chain = gc->checkPointParent.get();
      chain && chain->CPIndex >= 0 && chain->CPIndex < static_cast<int>(chain->CPArray.size())) {
    if (const Object* gate = chain->CPArray[static_cast<size_t>(chain->CPIndex)].get();
        gate && gate->activeInHierarchy() && flat(v->reference, gate->transform().position()) < best) {
      zone_ = {};
      return false;
    }
  }
  return true;
}

void StandInZoneTask::step(Autopilot& pilot) {
  if (waiting_) {
    pilot.setPhase(waitingFor_);
    pilot.press(false, false, false, false);
    return;
  }
  const auto v = pilot.vehicle();
  const Vec3 middle = zone_->transform().position();
  const float left = flat(v->reference, middle);
  const bool stop = left < 0.6f || (left < 2.5f && v->speed < 0.5f);
  pilot.setPhase(std::string(stop ? "standing in the " : "driving to the ") + what_);
  const float target = std::min(pilot.cruiseKmh / 3.6f, stoppingSpeed(left, 1.2f, 0.3f, 0.4f));
  followToward(pilot, *v, middle, target, stop);
}

}  // namespace wh::autopilot
