#include "packages/ai/Agent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace wh::ai {

namespace {

float wrapDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

float yawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

}  // namespace

void Agent::placeOn(const Leg& leg, float s) {
  leg_ = leg;
  s_ = s;
  speed_ = 0;
  plan_.clear();
  routeIndex_ = 0;
  if (!body || !network) return;
  Transform& t = body->transform();
  t.setPosition(network->lanePoint(leg_, lane, s_));
  t.setEulerAngles({0, yawOf(network->direction(leg_)), 0});
}

Leg Agent::choose(const Leg& from, std::mt19937_64& random) {
  const RoadNetwork& net = *network;
  const int at = net.endNode(from);
  // A route names the next node; an unreachable one is skipped so a bad route cannot stall the car.
  while (routeIndex_ < route.size()) {
    const int next = route[routeIndex_++];
    if (loopRoute && routeIndex_ == route.size()) routeIndex_ = 0;
    Leg l;
    if (net.legBetween(at, next, l) && clearOfKeepOut(l)) return l;
    if (routeIndex_ == 0) break;
  }
  std::vector<Leg> ways = net.exits(from);
  if (!net.keepOut.empty()) {
    // Ways into a keep-out area are left out; with none other, back the way it came if the road allows, else
    // on, to wait at the area's edge.
    std::vector<Leg> clear;
    for (const Leg& w : ways)
      if (clearOfKeepOut(w)) clear.push_back(w);
    const Leg back{from.road, !from.reverse};
    if (!clear.empty())
      ways = std::move(clear);
    else if (!net.roads.at(static_cast<size_t>(from.road)).oneWay && clearOfKeepOut(back))
      return back;
  }
  if (ways.empty()) return {from.road, !from.reverse};
  return ways[static_cast<size_t>(random() % ways.size())];
}

bool Agent::clearOfKeepOut(const Leg& l) const {
  return network->distanceToKeepOut(l, lane, 0, settings.keepOutMargin, network->length(l)) < 0;
}

// Metres along the lane, through the planned legs, to the edge of a keep-out area within `reach`; negative: none.
float Agent::keepOutAhead(float reach) const {
  const RoadNetwork& net = *network;
  if (net.keepOut.empty()) return -1;
  float passed = 0;
  Leg l = leg_;
  float s = s_;
  for (size_t i = 0;; ++i) {
    const float d = net.distanceToKeepOut(l, lane, s, settings.keepOutMargin, reach - passed);
    if (d >= 0) return passed + d;
    passed += std::max(0.0f, net.length(l) - s);
    if (passed >= reach || i >= plan_.size()) return -1;
    l = plan_[i];
    s = 0;
  }
}

void Agent::planAhead(std::mt19937_64& random) {
  while (plan_.size() < 2) plan_.push_back(choose(plan_.empty() ? leg_ : plan_.back(), random));
}

// The point `distance` metres ahead along the lane, following the planned legs.
Vec3 Agent::pointAhead(float distance) const {
  const RoadNetwork& net = *network;
  Leg l = leg_;
  float s = s_ + distance;
  size_t i = 0;
  while (s > net.length(l) && i < plan_.size()) {
    s -= net.length(l);
    l = plan_[i++];
  }
  return net.lanePoint(l, lane, std::min(s, net.length(l)));
}

// The road's limit, or less near the end of the leg when the next one turns away: slow enough to make the bend
// and no faster than braking allows from here.
float Agent::targetSpeed() const {
  const RoadNetwork& net = *network;
  float v = net.roads.at(static_cast<size_t>(leg_.road)).speedLimit;
  if (plan_.empty()) return v;
  const Leg& next = plan_.front();
  const float turn = std::abs(wrapDegrees(yawOf(net.direction(next)) - yawOf(net.direction(leg_))));
  const float bendLimit = std::max(settings.cornerSpeed, v * (1.0f - std::min(turn, 90.0f) / 90.0f));
  const float nextLimit = std::min(bendLimit, net.roads.at(static_cast<size_t>(next.road)).speedLimit);
  const float remaining = std::max(0.0f, net.length(leg_) - s_ - settings.lookahead * 0.5f);
  return std::min(v, std::sqrt(nextLimit * nextLimit + 2 * settings.braking * remaining));
}

void Agent::drive(double dtd, std::mt19937_64& random) {
  if (dtd <= 0 || !body || !network || network->roads.empty()) return;
  const float dt = static_cast<float>(dtd);
  const RoadNetwork& net = *network;
  planAhead(random);

  float want = targetSpeed();
  // Never into a keep-out area: brake to stand at its edge; standing there on a two-way road, turn back.
  const float reach = speed_ * speed_ / (2 * settings.braking) + settings.lookahead;
  if (const float gap = keepOutAhead(reach); gap >= 0) {
    want = std::min(want, std::sqrt(2 * settings.braking * std::max(0.0f, gap - 0.25f)));
    if (gap < 1.0f && speed_ < 0.1f && !net.roads.at(static_cast<size_t>(leg_.road)).oneWay) {
      const Leg back{leg_.road, !leg_.reverse};
      s_ = std::max(0.0f, net.length(leg_) - s_);
      leg_ = back;
      plan_.clear();
      planAhead(random);
    }
  }
  if (speed_ < want)
    speed_ = std::min(want, speed_ + settings.acceleration * dt);
  else
    speed_ = std::max(want, speed_ - settings.braking * dt);

  // Steer at a point a little ahead on the lane; turning is rate-limited, so bends come out as arcs.
  Transform& t = body->transform();
  Vec3 pos = t.position();
  const Vec3 aim = pointAhead(settings.lookahead) - pos;
  float yaw = t.yaw();
  if (aim.x * aim.x + aim.z * aim.z > 1e-4f) {
    const float turn = std::clamp(wrapDegrees(yawOf(aim) - yaw), -settings.maxYawRate * dt, settings.maxYawRate * dt);
    yaw += turn;
  }
  const Vec3 heading(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
  pos += heading * speed_ * dt;

  // Progress along the lane is the projection of the body onto the leg; past its end, the next leg begins.
  const Vec3 a = net.lanePoint(leg_, lane, 0);
  s_ = glm::dot(pos - a, net.direction(leg_));
  // A car turning onto a lane that begins short of this leg's end (a right turn, a U-turn at a dead end) never
  // projects past that end: it changes legs once it heads more along the next leg than along this one, near the
  // end, or it would circle there for ever.
  auto turnedOnto = [&](const Leg& next) {
    return net.length(leg_) - s_ < settings.lookahead &&
           glm::dot(heading, net.direction(next)) > glm::dot(heading, net.direction(leg_));
  };
  while ((s_ >= net.length(leg_) || (!plan_.empty() && turnedOnto(plan_.front()))) && !plan_.empty()) {
    s_ -= net.length(leg_);
    leg_ = plan_.front();
    plan_.pop_front();
    planAhead(random);
    s_ = std::max(0.0f, glm::dot(pos - net.lanePoint(leg_, lane, 0), net.direction(leg_)));
  }

  // Rest on the ground below (the ray starts inside the car's own box, which it does not hit).
  if (PhysicsWorld* world = PhysicsWorld::of(body->engine())) {
    const Vec3 from = pos + Vec3(0, settings.groundProbe, 0);
    if (auto hit = world->raycast(from, {0, -1, 0}, settings.groundProbe + 3.0f)) pos.y = hit->point.y;
  }
  t.setPosition(pos);
  // Only the heading is the agent's; a tilt given by someone else (a crash, the scene) stays until they undo it.
  const Vec3 e = t.eulerAngles();
  t.setEulerAngles({e.x, yaw, e.z});
}

}  // namespace wh::ai
