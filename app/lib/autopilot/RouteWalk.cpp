/*
 * Steers an animal along a route by turning its bearing and distance to the current aim into
 * button holds, frame by frame. Progress only moves forward, so a new walk needs a reset first.
 */
#include "app/lib/autopilot/RouteWalk.h"

#include <cmath>
#include <cstdio>

#include "app/lib/autopilot/Steering.h"
#include "content/props/AnimalRoute.h"
#include "engine/Engine.h"

namespace wh::autopilot {

namespace {
float groundDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

float RouteWalk::step(Engine& e, AnimalPad& pad, const Object& animal, const AnimalRoute& route) {
  const Transform& t = animal.transform();
  const Vec3 at = t.position();
  // Way points count as reached within a stride; the goal is walked into, never stopped short of.
  while (next_ < route.points.size() && groundDistance(at, route.points[next_]) < 1.5f) ++next_;
  const Object* goal = route.goal.get();
  // With the way points used up and no goal, the aim is the animal's own position: the distance is
  // 0 and forward is not held.
  const Vec3 aim = next_ < route.points.size() ? route.points[next_] : goal ? goal->transform().position() : at;
  const float dist = groundDistance(at, aim);
  const float b = bearing(t.forward(), at, aim);
  const bool turnOnly = std::fabs(b) > 70;  // face the aim before walking off the other way
  // At bearing 20 and 10 m, forward and the b > 8 turn are held together; at 80 only the turn.
  pad.hold(e, !turnOnly && dist > 0.3f, b<-8, b> 8, std::fabs(b) < 15 && dist > 8);
  if (e.log().verbose() && e.time().frameCount % 50 == 0) {
    char line[160];
    std::snprintf(line, sizeof line, "Autopilot walk: t=%.1f at=(%.1f,%.1f,%.1f) aim=(%.1f,%.1f) bearing=%.0f",
                  e.time().time, at.x, at.y, at.z, aim.x, aim.z, b);
    e.log().write(line);
  }
  return dist;
}

// The purpose is compared only while the cache is empty, so each purpose needs its own cache.
// Among several matches the last one found wins.
AnimalRoute* findRoute(Engine& e, Ref<AnimalRoute>& cache, const std::string& purpose) {
  if (!cache)
    for (AnimalRoute* r : e.findObjectsOfType<AnimalRoute>())
      if (r->purpose == purpose) cache = r;
  return cache.get();
}

}  // namespace wh::autopilot
