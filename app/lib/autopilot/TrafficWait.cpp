#include "app/lib/autopilot/TrafficWait.h"

#include <algorithm>
#include <cmath>

#include "app/lib/autopilot/Avoidance.h"
#include "app/lib/autopilot/Steering.h"
#include "engine/Object.h"
#include "game/vehicle/Traffic.h"

namespace wh::autopilot {

namespace {
constexpr float kLookAhead = 25;   // metres ahead a car is worth braking for
constexpr float kCorridor = 2.7f;  // half our width plus half a car and a little
constexpr float kGap = 9;          // centre to centre when waiting behind one
constexpr double kPatience = 3;    // seconds a car may stand before it is overtaken
constexpr float kPassClearance = 2.4f;
constexpr float kOncomingReach = 40;   // metres ahead an oncoming car is worth making room for
constexpr float kOncomingRoom = 4.2f;  // centre to centre beside an oncoming car: half of each and two metres
}  // namespace

void TrafficWait::adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) {
  Engine& e = pilot.engine();
  const auto& found = cars_.objectsWith<Traffic>(e);
  const double now = e.time().time;
  const Vec2 from(v.reference.x, v.reference.z), to(aim.x, aim.z);
  const Vec2 dir = glm::length(to - from) > 0.1f ? glm::normalize(to - from) : Vec2(0, 1);
  std::vector<GroundBox> pass;
  float keepRight = 0;  // metres to move right for oncoming cars close on our left
  for (const ObjectRef& ref : found) {
    Object* car = ref.get();
    if (!car) continue;
    const Vec3 p = car->transform().position();
    Seen& s = seen_.try_emplace(car, Seen{p, now}).first->second;
    if (glm::length(p - s.position) > 0.05f) s.stillSince = now;
    s.position = p;
    const Vec2 at(p.x, p.z);
    const float ahead = glm::dot(at - from, dir);
    const float leftOf = dir.x * (at.y - from.y) - dir.y * (at.x - from.x);  // X/Z: positive on our left
    const float side = std::fabs(leftOf);
    const Vec3 f = car->transform().forward();
    const bool facesUs = glm::dot(Vec2(f.x, f.z), dir) < -0.5f;
    // An oncoming car keeps its lane: give it room on our left rather than braking for it. One that stands has
    // seen us and waits for us to pass; going round it on its own side would put our nose into it.
    if (facesUs && ahead > 0 && ahead < kOncomingReach && leftOf > -1 && leftOf < kOncomingRoom) {
      keepRight = std::max(keepRight, kOncomingRoom - leftOf);
      s.inWaySince = -1;
      continue;
    }
    if (ahead <= 0 || ahead > kLookAhead || side > kCorridor) {
      s.inWaySince = -1;
      continue;
    }
    // Patience counts from when it stood in our way, however long it stood before we came.
    if (s.inWaySince < 0) s.inWaySince = now;
    const double standing = now - std::max(s.stillSince, s.inWaySince);
    // A car facing us that stands still is waiting for us: never wait for it in turn.
    const bool stuck = standing >= kPatience || (facesUs && standing > 0.5);
    // Each car's wait and pass are told once; the task's own phase stays what the driver is doing overall.
    if (stuck) {
      pass.push_back(GroundBox{at, {1.0f, 2.2f}, car->transform().yaw()}.inflated(kPassClearance));
      if (!s.passing) e.log().write("Autopilot: overtaking a stopped car");
      s.passing = true;
    } else {
      if (!s.waiting && v.speed > 1) e.log().write("Autopilot: waiting behind traffic");
      s.waiting = true;
      targetSpeed = std::min(targetSpeed, stoppingSpeed(ahead, 2.5f, kGap, 0.0f));
    }
  }
  if (keepRight > 0) {
    // Steer at a near point moved right: a far aim would hardly change the bearing.
    const Vec2 right(dir.y, -dir.x);
    const Vec2 near = from + dir * 12.0f + right * keepRight;
    aim = {near.x, aim.y, near.y};
    targetSpeed = std::min(targetSpeed, 6.0f);
    return;
  }
  if (pass.empty()) return;
  const Vec2 via = steerAround(from, to, pass, 30);
  if (via != to) targetSpeed = std::min(targetSpeed, 6.0f);
  aim = {via.x, aim.y, via.y};
}

}  // namespace wh::autopilot
