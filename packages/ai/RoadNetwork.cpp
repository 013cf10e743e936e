#include "packages/ai/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wh::ai {

float KeepOut::outside(const Vec2& p) const {
  const float r = glm::radians(yaw);
  const Vec2 d = p - centre;
  // Local axes: across (x) and along (z) of the turned rectangle.
  const float along = d.x * std::sin(r) + d.y * std::cos(r);
  const float across = d.x * std::cos(r) - d.y * std::sin(r);
  return std::max(std::fabs(across) - halfSize.x, std::fabs(along) - halfSize.y);
}

int RoadNetwork::addNode(const Vec3& p) {
  nodes.push_back(p);
  return static_cast<int>(nodes.size()) - 1;
}

int RoadNetwork::addRoad(const Road& r) {
  roads.push_back(r);
  return static_cast<int>(roads.size()) - 1;
}

int RoadNetwork::startNode(const Leg& l) const {
  // A default Leg has road -1, which turns into a huge size_t here, so at() throws
  // std::out_of_range.
  const Road& r = roads.at(static_cast<size_t>(l.road));
  return l.reverse ? r.to : r.from;
}

int RoadNetwork::endNode(const Leg& l) const {
  const Road& r = roads.at(static_cast<size_t>(l.road));
  return l.reverse ? r.from : r.to;
}

// Height is left out: nodes 3 m apart in x, 4 m in z and 10 m in y give 5.
float RoadNetwork::length(const Leg& l) const {
  const Vec3 d = nodes.at(static_cast<size_t>(endNode(l))) - nodes.at(static_cast<size_t>(startNode(l)));
  return std::sqrt(d.x * d.x + d.z * d.z);
}

Vec3 RoadNetwork::direction(const Leg& l) const {
  Vec3 d = nodes.at(static_cast<size_t>(endNode(l))) - nodes.at(static_cast<size_t>(startNode(l)));
  d.y = 0;
  const float len = glm::length(d);
  // Nodes that coincide on the plane have no direction; +Z stands in and avoids dividing by zero.
  return len > 0 ? d / len : Vec3(0, 0, 1);
}

float RoadNetwork::laneOffset(const Leg& l, int lane) const {
  const Road& r = roads.at(static_cast<size_t>(l.road));
  // The half puts the point mid-lane. At 3.5 m width, lane 1 of a two-way road lies 5.25 m right;
  // a one-way road with two lanes gives -1.75 and 1.75.
  const float k = static_cast<float>(lane) + 0.5f;
  // Two-way roads keep to the right of the centre line; one-way roads spread their lanes across it.
  return r.oneWay ? (k - 0.5f * static_cast<float>(r.lanes)) * r.laneWidth : k * r.laneWidth;
}

Vec3 RoadNetwork::lanePoint(const Leg& l, int lane, float s) const {
  const Vec3 a = nodes.at(static_cast<size_t>(startNode(l))), b = nodes.at(static_cast<size_t>(endNode(l)));
  const float len = length(l);
  // Not clamped: an s beyond the length extrapolates past the end node.
  const float t = len > 0 ? s / len : 0;
  const Vec3 dir = direction(l);
  const Vec3 right(dir.z, 0, -dir.x);
  return a + (b - a) * t + right * laneOffset(l, lane);
}

std::vector<Leg> RoadNetwork::exits(const Leg& l) const {
  const int node = endNode(l);
  std::vector<Leg> out;
  for (int i = 0; i < static_cast<int>(roads.size()); ++i) {
    const Road& r = roads[static_cast<size_t>(i)];
    if (i == l.road) continue;
    if (r.from == node) out.push_back({i, false});
    if (r.to == node && !r.oneWay) out.push_back({i, true});
  }
  // At the end of a one-way dead end the list stays empty, so callers must handle having no exit.
  if (out.empty() && !roads.at(static_cast<size_t>(l.road)).oneWay) out.push_back({l.road, !l.reverse});
  return out;
}

float RoadNetwork::distanceToKeepOut(const Leg& l, int lane, float s, float margin, float reach) const {
  if (keepOut.empty()) return -1;
  // Sampled every half metre: the areas are vehicle-sized, the margins metres.
  constexpr float kStep = 0.5f;
  const float len = length(l);
  s = std::clamp(s, 0.0f, len);
  // Most of the way no area is anywhere near the rest of the lane: then no sample can come within the margin, and
  // the answer is known without taking one. (A point's distance outside a rectangle is at least its distance
  // from the centre over the square root of two, less the longer half side; half a metre covers rounding.)
  const Vec3 from3 = lanePoint(l, lane, s), to3 = lanePoint(l, lane, len);
  const Vec2 from{from3.x, from3.z}, ab = Vec2{to3.x, to3.z} - from;
  const float ab2 = glm::dot(ab, ab);
  const bool anyNear = std::any_of(keepOut.begin(), keepOut.end(), [&](const KeepOut& k) {
    const float t = ab2 > 0 ? std::clamp(glm::dot(k.centre - from, ab) / ab2, 0.0f, 1.0f) : 0.0f;
    const float apart = glm::length(k.centre - (from + t * ab));
    return apart * 0.7f - std::max(k.halfSize.x, k.halfSize.y) <= margin + 0.5f;
  });
  if (!anyNear) return -1;
  const float end = std::min(len, s + reach);
  // How far the lane point at `at` is outside the nearest area.
  auto clearance = [&](float at) {
    const Vec3 p = lanePoint(l, lane, at);
    float c = std::numeric_limits<float>::infinity();
    for (const KeepOut& k : keepOut) c = std::min(c, k.outside({p.x, p.z}));
    return c;
  };
  if (const float here = clearance(s); here <= margin) return clearance(std::min(len, s + kStep)) < here ? 0.0f : -1.0f;
  for (float at = s + kStep;; at += kStep) {
    const float a = std::min(at, end);
    if (clearance(a) <= margin) return a - s;
    if (a >= end) return -1;
  }
}

// With parallel roads the lowest index wins; on false, `out` is left untouched.
bool RoadNetwork::legBetween(int a, int b, Leg& out) const {
  for (int i = 0; i < static_cast<int>(roads.size()); ++i) {
    const Road& r = roads[static_cast<size_t>(i)];
    if (r.from == a && r.to == b) {
      out = {i, false};
      return true;
    }
    if (!r.oneWay && r.to == a && r.from == b) {
      out = {i, true};
      return true;
    }
  }
  return false;
}

}  // namespace wh::ai
