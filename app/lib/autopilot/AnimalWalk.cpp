/*
 * Walks an animal along a level's route using only its on-screen controls. A route is looked up by
 * purpose and cached; each frame the walk picks its aim, compares the animal's heading with it and
 * passes the outcome to the pad as four wishes. The pad keeps its fingers down between frames and
 * moves only those whose wish or press has changed.
 */
#include "app/lib/autopilot/AnimalWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/lib/autopilot/Steering.h"
#include "content/props/AnimalRoute.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

namespace {
// Indexed together with want, fingers_ and controls_, so a change of order here must be made in
// all of them.
constexpr animal::AnimalControlKind kKinds[4] = {animal::AnimalControlKind::Forward, animal::AnimalControlKind::Left,
                                                 animal::AnimalControlKind::Right, animal::AnimalControlKind::Run};

// Height is ignored, so a way point above or below the animal on a slope can still be reached.
float groundDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

void AnimalPad::hold(Engine& e, bool forward, bool left, bool right, bool run) {
  const bool want[4] = {forward, left, right, run};
  // One empty slot is enough to search again, and the search refreshes every slot it finds a
  // control for.
  if (std::any_of(controls_.begin(), controls_.end(), [](const auto& c) { return !c; }))
    for (auto* c : e.findObjectsOfType<animal::AnimalInputControl>(true))
      for (size_t i = 0; i < 4; ++i)
        if (c->kind == kKinds[i]) controls_[i] = c;
  std::vector<UIElement*> drawn;
  for (size_t i = 0; i < 4; ++i) {
    Finger& f = fingers_[i];
    animal::AnimalInputControl* c = controls_[i].get();
    const UIElement* look = c ? c->gameObject().getComponent<UIElement>() : nullptr;
    const Vec2 at = look ? centre(look->rect) : Vec2(0);
    // A finger goes down only on a shown control; the hit test decides what it really meets.
    if (want[i] && look && c->isActiveAndEnabled() && (!f.down || !c->pressed())) {
      if (drawn.empty()) drawn = drawnElements(e);
      // A press that the control has lost is ended first, so each press starts with the finger up.
      if (f.down) f.pointer.release(drawn, at);
      f.pointer.press(drawn, at);
      f.down = true;
    } else if (!want[i] && f.down) {
      if (drawn.empty()) drawn = drawnElements(e);
      f.pointer.release(drawn, at);
      f.down = false;
    }
  }
}

// A filled cache is returned without comparing its purpose, so each purpose needs a cache of its
// own. If several routes match, the last one found is kept; if none does, the result is null and
// the next call searches again.
AnimalRoute* findRoute(Engine& e, Ref<AnimalRoute>& cache, const std::string& purpose) {
  if (!cache)
    for (AnimalRoute* r : e.findObjectsOfType<AnimalRoute>())
      if (r->purpose == purpose) cache = r;
  return cache.get();
}

float RouteWalk::step(Engine& e, AnimalPad& pad, const Object& animal, const AnimalRoute& route) {
  const Transform& t = animal.transform();
  const Vec3 at = t.position();
  // Way points count as reached within a stride; the goal is walked into, never stopped short of.
  while (next_ < route.points.size() && groundDistance(at, route.points[next_]) < 1.5f) ++next_;
  // Without a goal the aim becomes the animal's own position once the way points are used up, so
  // dist is 0 and neither forward nor run is held.
  const Object* goal = route.goal.get();
  const Vec3 aim = next_ < route.points.size() ? route.points[next_] : goal ? goal->transform().position() : at;
  const float dist = groundDistance(at, aim);
  const float b = bearing(t.forward(), at, aim);
  const bool turnOnly = std::fabs(b) > 70;  // face the aim before walking off the other way
  // At bearing -40 and 12 m, forward and left are held but not run. At 5 and 12 m it is forward
  // and run, with no turn. At 90 only right is held.
  pad.hold(e, !turnOnly && dist > 0.3f, b < -8, b > 8, std::fabs(b) < 15 && dist > 8);
  if (e.log().verbose() && e.time().frameCount % 50 == 0) {
    char line[160];
    std::snprintf(line, sizeof line, "Autopilot walk: t=%.1f at=(%.1f,%.1f,%.1f) aim=(%.1f,%.1f) bearing=%.0f",
                  e.time().time, at.x, at.y, at.z, aim.x, aim.z, b);
    e.log().write(line);
  }
  // This is the distance to the current aim, not the length of route left, so it jumps up when a
  // way point is passed. Way points nearer than 1.5 m are skipped, so a smaller result means the
  // last stretch.
  return dist;
}

}  // namespace wh::autopilot
