#include "app/lib/autopilot/Avoidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wh::autopilot {

namespace {

// World X/Z to the box's own axes (its yaw turns +Z toward +X).
Vec2 toLocal(const GroundBox& b, Vec2 p) {
  const float a = glm::radians(b.yaw);
  const Vec2 d = p - b.centre;
  return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

Vec2 toWorld(const GroundBox& b, Vec2 l) {
  const float a = glm::radians(b.yaw);
  return b.centre + Vec2(l.x * std::cos(a) + l.y * std::sin(a), -l.x * std::sin(a) + l.y * std::cos(a));
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool GroundBox::contains(Vec2 p) const {
  const Vec2 l = toLocal(*this, p);
  return std::fabs(l.x) < half.x && std::fabs(l.y) < half.y;
}

// Slab test in the box's own axes.
bool GroundBox::crossedBy(Vec2 a, Vec2 b) const {
  const Vec2 la = toLocal(*this, a), lb = toLocal(*this, b);
  const Vec2 d = lb - la;
  float t0 = 0, t1 = 1;
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-6f) {
      if (std::fabs(la[k]) >= half[k]) return false;
      continue;
    }
    float u = (-half[k] - la[k]) / d[k], v = (half[k] - la[k]) / d[k];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 >= t1) return false;
  }
  return true;
}

std::array<Vec2, 4> GroundBox::corners() const {
  return {toWorld(*this, {-half.x, -half.y}), toWorld(*this, {half.x, -half.y}), toWorld(*this, {half.x, half.y}),
          toWorld(*this, {-half.x, half.y})};
}

std::vector<GroundBox> clusterBoxes(const std::vector<GroundBox>& boxes, float gap) {
  // Axis-aligned bounds of each box, merged while any two lie closer than the gap.
  struct Bounds {
    Vec2 lo, hi;
  };
  std::vector<Bounds> b;
  for (const GroundBox& g : boxes) {
    Bounds r{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    for (Vec2 c : g.corners()) r.lo = glm::min(r.lo, c), r.hi = glm::max(r.hi, c);
    b.push_back(r);
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < b.size() && !merged; ++i)
      for (size_t j = i + 1; j < b.size() && !merged; ++j) {
        const Vec2 sep = glm::max(b[i].lo - b[j].hi, b[j].lo - b[i].hi);
        if (sep.x < gap && sep.y < gap) {
          b[i] = {glm::min(b[i].lo, b[j].lo), glm::max(b[i].hi, b[j].hi)};
          b.erase(b.begin() + static_cast<long>(j));
          merged = true;
        }
      }
  }
  std::vector<GroundBox> out;
  for (size_t i = 0; i < b.size(); ++i) {
    // A single box keeps its own shape; a merged group becomes its bounds.
    if (boxes.size() == b.size()) {
      out.push_back(boxes[i]);
      continue;
    }
    out.push_back({(b[i].lo + b[i].hi) * 0.5f, (b[i].hi - b[i].lo) * 0.5f, 0});
  }
  return out;
}

Vec2 steerAround(Vec2 from, Vec2 aim, const std::vector<GroundBox>& boxes, float rightPenalty) {
  // The first box along the way (by distance from `from` to its centre) that the straight run crosses.
  const GroundBox* first = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const GroundBox& b : boxes) {
    if (b.contains(from) || !b.crossedBy(from, aim)) continue;
    const float d = glm::length(b.centre - from);
    if (d < best) best = d, first = &b;
  }
  if (!first) return aim;
  const Vec2 travel = aim - from;
  // Corners reachable straight from here; one from which the aim is also in sight beats one that only gets
  // round a first edge (the next frames plan on from there).
  Vec2 pick = aim;
  float shortest = std::numeric_limits<float>::max();
  bool pickSeesAim = false;
  for (Vec2 c : first->corners()) {
    // Nudge outward so the run along an edge does not graze the corner itself.
    const Vec2 out = c + glm::normalize(c - first->centre) * 0.5f;
    if (first->crossedBy(from, out)) continue;
    const bool seesAim = !first->crossedBy(out, aim);
    float len = glm::length(out - from) + glm::length(aim - out);
    if (cross(travel, out - from) < 0) len += rightPenalty;  // X/Z: a negative cross is to the right
    if ((seesAim && !pickSeesAim) || (seesAim == pickSeesAim && len < shortest)) {
      shortest = len;
      pick = out;
      pickSeesAim = seesAim;
    }
  }
  return pick;
}

}  // namespace wh::autopilot
