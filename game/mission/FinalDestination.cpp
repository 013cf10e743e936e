#include "game/mission/FinalDestination.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/mission/parkingCounter.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/LocalizedText.h"
#include "packages/vehicle/CarController.h"

namespace wh {

namespace {
// Past this angle to the bay's lines a vehicle cannot cover the corners: it has to straighten up first.
constexpr float kStraightDegrees = 10;
// Slower than this the vehicle counts as standing.
constexpr float kStandingKmh = 1;
}  // namespace

FinalDestination::FinalDestination() {
  bindMethod("findCar", [this] { findCar(); });
}

void FinalDestination::Start() {
  colliderCount = 0;
  reached = false;
  resetAndScheduleSign();
  player = engine().findWithTag("Player");
  invoke("findCar", 1);
  std::vector<parkingCounter*> found;
  gameObject().getComponentsInChildren<parkingCounter>(found, true);
  counters_.assign(found.begin(), found.end());
}

void FinalDestination::findCar() { playerCar = engine().findWithTag("Player"); }

void FinalDestination::OnTriggerEnter(Collider& other) {
  if (other.tag() != desiredTag) return;
  auto* car = other.gameObject().getComponentInParent<vehicle::CarController>();
  if (!car) return;  // a tagged body without a car controller leaves the zone idle
  controller = car;
  maxDistance = glm::distance(car->centerOfMass->transform().position(), MidPoint->transform().position());
  // Only a reverse bay looks at the heading, and only at entry.
  if (reverseParking && !headingAccepted(entryAngle(other))) return;
  startHold(other);
}

void FinalDestination::OnTriggerExit(Collider& other) {
  if (other.tag() == desiredTag) stopHold();
}

void FinalDestination::parkingBarFill() {
  // Before any vehicle entered there is nothing to show: the bar stays as it is.
  if (!controller) return;
  // The bar tells what clears the bay: each covered counter is a fifth, and it reaches the end only when all of
  // them are covered and the vehicle has been in the zone for the hold time.
  const float covered =
      colliderCount == kContacts ? 1.0f : static_cast<float>(std::min(colliderCount, kContacts - 1)) / kContacts;
  const float held = std::min(timer / kHoldSeconds, 1.0f);
  parkingFill->setFillAmount(fill_value * std::min(covered, held));
}

const char* FinalDestination::missingStep() const {
  if (colliderCount == kContacts) return controller->speedKmh() > kStandingKmh ? "parking.stop" : "parking.hold";
  const Transform& car = controller->transform();
  const Vec3 fwd = car.forward(), bay = transform().forward();
  const float flat = std::hypot(fwd.x, fwd.z) * std::hypot(bay.x, bay.z);
  const float along = flat > 0 ? std::fabs(fwd.x * bay.x + fwd.z * bay.z) / flat : 1.0f;
  if (glm::degrees(std::acos(std::clamp(along, 0.0f, 1.0f))) > kStraightDegrees) return "parking.straighten";
  // The counters still out, seen from the driver's seat: the side they lie on is where to move.
  float ahead = 0, right = 0;
  int out = 0;
  for (const Ref<parkingCounter>& c : counters_) {
    if (!c || c->contacts > 0) continue;
    const Vec3 p = car.inverseTransformPoint(c->transform().position());
    ahead += p.z;
    right += p.x;
    ++out;
  }
  if (out == 0) return "parking.hold";
  if (std::fabs(ahead) >= std::fabs(right)) return ahead > 0 ? "parking.forward" : "parking.back";
  return right > 0 ? "parking.right" : "parking.left";
}

void FinalDestination::showGuide() {
  if (!controller) return;
  if (parkingHint) {
    const char* step = missingStep();
    if (hintTerm_ != step) {
      hintTerm_ = step;
      parkingHint->setTerm(hintTerm_);
    }
  }
  if (cornerMarks.empty()) return;
  // The marks keep the bay's layout, turned round when the vehicle faces the bay's back, so the top of the
  // picture is always ahead of the driver.
  const Vec3 fwd = controller->transform().forward(), bay = transform().forward();
  const float turn = fwd.x * bay.x + fwd.z * bay.z < 0 ? -1.0f : 1.0f;
  float spanX = 0.01f, spanZ = 0.01f;
  for (const Ref<parkingCounter>& c : counters_) {
    if (!c) continue;
    spanX = std::max(spanX, std::fabs(c->transform().localPosition().x));
    spanZ = std::max(spanZ, std::fabs(c->transform().localPosition().z));
  }
  const size_t n = std::min(cornerMarks.size(), counters_.size());
  for (size_t i = 0; i < n; ++i) {
    if (!cornerMarks[i] || !counters_[i]) continue;
    Image& mark = *cornerMarks[i];
    const Vec3 local = counters_[i]->transform().localPosition();
    const float u = 0.5f + 0.5f * turn * local.x / spanX, v = 0.5f - 0.5f * turn * local.z / spanZ;
    mark.rect.x = cornerArea.x + u * (cornerArea.w - mark.rect.w);
    mark.rect.y = cornerArea.y + v * (cornerArea.h - mark.rect.h);
    mark.color = counters_[i]->contacts > 0 ? Color{0.3f, 1, 0.35f, 1} : Color{1, 0.25f, 0.2f, 1};
  }
}

void FinalDestination::Update() {
  if (startTimer) {
    parkingEmpty->gameObject().setActive(true);
    if (distanceIs < 3) {
      const bool held = holdFor(kHoldSeconds);
      if (held && colliderCount == kContacts && !reached) {
        // One line for the record of a run: what the bay saw when it cleared.
        char line[64];
        std::snprintf(line, sizeof line, "Parked: %d contacts, %.2f s in the bay", colliderCount,
                      static_cast<double>(timer));
        debugLog(line);
        startTimer = false;
        reached = true;
        gameManagerScript->LevelClear();
      }
    }
    parkingBarFill();
    showGuide();
  } else {
    parkingEmpty->gameObject().setActive(false);
    parkingFill->setFillAmount(0);
    colliderCount = 0;
    for (Ref<parkingCounter>& c : counters_)
      if (c) c->contacts = 0;
    hintTerm_.clear();
  }
}

}  // namespace wh
