/*
 * Each frame Update asks objective() for a target, turns it into an arrow and a rounded distance,
 * and touches the label, unit and hint only when they differ from what is wanted. objective()
 * prefers the active gate at the chain's CPIndex and otherwise takes the nearest active zone in
 * zones_, which scan() rebuilds at most every quarter second. The static helpers hold the
 * arithmetic and use no component state.
 */
#include "game/play/GoalIndicator.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/mission/BayZone.h"
#include "game/mission/finalParking.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "game/play/subObjective.h"
#include "packages/vehicle/CarController.h"

namespace wh {

namespace {

float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

const char* GoalIndicator::arrowFor(float side, float ahead) {
  static const char* const kArrows[8] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  const float turns = std::atan2(side, ahead) / (2.0f * 3.14159265f);  // -0.5..0.5, clockwise from ahead
  const int sector = static_cast<int>(std::lround(turns * 8.0f));
  // A negative sector keeps its sign through the first remainder, so 8 is added before the second.
  // A target straight to the left gives -0.25 turns, sector -2 and index 6, "←"; straight behind,
  // 4 and -4 both give index 4.
  return kArrows[((sector % 8) + 8) % 8];
}

bool GoalIndicator::timeIsShort(float distance, float speed, float timeLeft, float movingSpeed) {
  // With a positive movingSpeed this also keeps a zero speed out of the division. For 120 m at 10
  // m/s the trip takes 12 s, so 11 s left gives true and 12 s gives false.
  if (speed < movingSpeed) return false;
  return distance / speed > timeLeft;
}

void GoalIndicator::scan() {
  const double now = engine().time().unscaledTime;
  if (now < nextScan_) return;
  nextScan_ = now + 0.25;
  zones_.clear();
  for (BayZone* z : engine().findObjectsOfType<BayZone>()) zones_.emplace_back(&z->gameObject());
  for (subObjective* s : engine().findObjectsOfType<subObjective>())
    if (!s->remove_pointers_activate) zones_.emplace_back(&s->gameObject());
  for (finalParking* p : engine().findObjectsOfType<finalParking>())
    if (!p->completed()) zones_.emplace_back(&p->gameObject());
}

bool GoalIndicator::objective(Vec3& where) {
  GameControllerScript* gc = controller.get();
  Object* truck = gc ? gc->playerRef.get() : nullptr;
  if (!truck || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  // The chain's next gate while there is one; its gates are the objective in the order the level sets.
  if (const Checkpoint* chain = gc->checkPointParent.get();
      chain && chain->CPIndex >= 0 && chain->CPIndex < static_cast<int>(chain->CPArray.size())) {
    if (const Object* gate = chain->CPArray[static_cast<size_t>(chain->CPIndex)].get();
        gate && gate->activeInHierarchy()) {
      where = gate->transform().position();
      return true;
    }
  }
  scan();
  const Vec3 at = truck->transform().position();
  float best = std::numeric_limits<float>::max();
  // The handles can be a quarter second old, so each is checked again for a live, active object.
  for (const ObjectRef& z : zones_)
    if (const Object* o = z.get(); o && o->activeInHierarchy()) {
      const float d = flat(at, o->transform().position());
      if (d < best) best = d, where = o->transform().position();
    }
  return best < std::numeric_limits<float>::max();
}

void GoalIndicator::Update() {
  if (!value) return;
  Vec3 goal{};
  const bool has = objective(goal);
  // "↗ 120" built in place: the text is compared with the shown one every frame and rarely changes.
  char text[32];
  size_t length = 0;
  bool shortOfTime = false;
  if (has) {
    // A true result from objective() means the controller and its vehicle were found, so neither
    // is checked again here.
    const Object& truck = *controller->playerRef.get();
    const Transform& t = truck.transform();
    const Vec3 to = goal - t.position();
    const Vec3 right = t.right(), forward = t.forward();
    const float side = to.x * right.x + to.z * right.z;
    const float ahead = to.x * forward.x + to.z * forward.z;
    const float distance = flat(goal, t.position());
    const std::string_view arrow = arrowFor(side, ahead);
    // The copy adds no terminator, so length marks the end of the text. Three UTF-8 bytes, a space
    // and at most 11 characters of an int fit in the 32.
    arrow.copy(text, arrow.size());
    length = arrow.size();
    text[length++] = ' ';
    length = static_cast<size_t>(
        std::to_chars(text + length, text + sizeof text, static_cast<int>(std::lround(distance))).ptr - text);
    const vehicle::CarController* car = controller->carController.get();
    const float speed = car ? std::fabs(car->speedKmh()) / 3.6f : 0.0f;
    shortOfTime = timeIsShort(distance, speed, controller->presentLevelTimer, movingSpeed);
  }
  // Without a goal the length is 0, which empties the label.
  if (const std::string_view now(text, length); now != shown_) value->text = shown_ = now;
  if (Object* u = unit.get(); u && u->activeSelf() != has) u->setActive(has);
  if (Object* h = hint.get(); h && h->activeSelf() != shortOfTime) h->setActive(shortOfTime);
}

}  // namespace wh
