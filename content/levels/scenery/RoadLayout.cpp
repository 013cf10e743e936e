#include "content/levels/scenery/RoadLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtc/constants.hpp>

namespace wh::scenery {

namespace {

// Also the distance below which two junctions count as one, and how far from a road's ends a side
// joint must lie.
constexpr float kJoin = 0.5f;  // ends closer than this meet

float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the segment and clamps to its ends; `along` receives the fraction 0..1 from a to
// b. A zero-length segment is treated as the point a, with fraction 0.
float segmentDistance(const Vec2& a, const Vec2& b, const Vec2& p, float* along = nullptr) {
  const Vec2 d = b - a;
  const float len2 = glm::dot(d, d);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0;
  if (along) *along = t;
  return glm::length(a + d * t - p);
}

// A corner between two straight pieces rounded with a curve whose ends sit at most 45 % of either piece away.
void roundCorner(std::vector<Vec2>& out, const Vec2& prev, const Vec2& p, const Vec2& next) {
  const Vec2 inDir = p - prev, outDir = next - p;
  const float lenIn = glm::length(inDir), lenOut = glm::length(outDir);
  // A piece this short has no reliable direction to divide out, so the corner stays as it is.
  if (lenIn < 1e-3f || lenOut < 1e-3f) return out.push_back(p);
  const Vec2 a = inDir / lenIn, b = outDir / lenOut;
  // Rounding can push the dot product of two unit vectors just past 1, where acos would give NaN.
  const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  if (turn < glm::radians(2.0f)) return out.push_back(p);
  // A radius of up to 60 m, less where the pieces are short.
  const float t = std::min({0.45f * lenIn, 0.45f * lenOut, 60.0f * std::tan(turn / 2)});
  // t is the tangent length, radius * tan(turn / 2), capped by both pieces. A right-angle turn
  // between pieces of 100 m and 40 m gives min(45, 18, 60) = 18 m. Staying under half a piece
  // keeps the curves at its two ends from overlapping.
  const Vec2 t1 = p - a * t, t2 = p + b * t;
  // One step per 7.5 degrees of turn: 90 degrees gives 12 steps and 13 points.
  const int steps = std::max(2, static_cast<int>(std::ceil(glm::degrees(turn) / 7.5f)));
  for (int i = 0; i <= steps; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(steps);
    // A quadratic Bezier with the corner as control point, so the curve leaves t1 and reaches t2
    // in line with the straight pieces.
    out.push_back((1 - u) * (1 - u) * t1 + 2 * u * (1 - u) * p + u * u * t2);
  }
}

}  // namespace

// Moves each point along the mitre between its two neighbouring directions, giving one output
// point per input point. Consecutive points must differ, since a zero-length step cannot be
// normalised.
std::vector<Vec2> offsetPath(const std::vector<Vec2>& path, float offset) {
  std::vector<Vec2> out;
  const size_t n = path.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 inDir = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec2(0);
    const Vec2 outDir = i + 1 < n ? glm::normalize(path[i + 1] - path[i]) : Vec2(0);
    Vec2 t = inDir + outDir;
    // At an end of the path one direction is zero and the other decides; at an exact reversal the
    // two cancel and the outgoing one is used.
    t = glm::length(t) > 1e-6f ? glm::normalize(t) : (i + 1 < n ? outDir : inDir);
    const Vec2 right(t.y, -t.x);
    const Vec2 ref = i + 1 < n ? outDir : inDir;
    // The mitre is longer than the offset by 1 / c: at a right-angle bend c is 0.707, so the point
    // moves 1.41 times the offset. The floor of 0.3 limits the spike at sharp bends to 3.3 times.
    const float c = std::max(glm::dot(right, Vec2(ref.y, -ref.x)), 0.3f);
    out.push_back(path[i] + right * (offset / c));
  }
  return out;
}

std::vector<std::vector<Vec2>> RoadLayout::outsideJunctions(const std::vector<Vec2>& path, float margin) const {
  std::vector<std::vector<Vec2>> runs;
  std::vector<Vec2> run;
  auto flush = [&] {
    if (run.size() >= 2) runs.push_back(run);
    run.clear();
  };
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], b = path[i + 1], d = b - a;
    // The parts of this piece inside any junction circle, as parameter intervals.
    std::vector<std::pair<float, float>> inside;
    for (const RoadJunction& j : junctions) {
      const float r = j.radius + margin;
      const Vec2 f = a - j.centre;
      const float A = glm::dot(d, d), B = 2 * glm::dot(f, d), C = glm::dot(f, f) - r * r;
      const float disc = B * B - 4 * A * C;
      if (A <= 0 || disc <= 0) continue;
      const float s = std::sqrt(disc);
      const float t0 = (-B - s) / (2 * A), t1 = (-B + s) / (2 * A);
      if (t1 <= 0 || t0 >= 1) continue;
      inside.push_back({std::max(t0, 0.0f), std::min(t1, 1.0f)});
    }
    std::sort(inside.begin(), inside.end());
    // What is left of the piece, continuing the run when it picks up where the last piece left off.
    float t = 0;
    auto keep = [&](float k0, float k1) {
      if (k1 - k0 < 1e-6f) return;
      if (k0 > 0 || run.empty()) {
        flush();
        run.push_back(a + d * k0);
      }
      run.push_back(a + d * k1);
      if (k1 < 1) flush();
    };
    for (auto [t0, t1] : inside) {
      if (t0 > t)
        keep(t, t0);
      else if (t == 0)
        flush();
      t = std::max(t, t1);
    }
    if (t < 1)
      keep(t, 1);
    else
      flush();
  }
  flush();
  return runs;
}

std::vector<Vec2> RoadLayout::junctionOutline(const RoadJunction& j, float grow) const {
  // Where each chain crosses the circle, the strip's two edges there.
  std::vector<Vec2> edges;
  for (const RoadChain& c : chains)
    for (size_t i = 0; i + 1 < c.centre.size(); ++i) {
      const Vec2 a = c.centre[i], d = c.centre[i + 1] - a;
      const float len2 = glm::dot(d, d);
      if (len2 < 1e-8f) continue;
      // |a + t d - centre| = radius, for t within the piece.
      const Vec2 f = a - j.centre;
      const float half_b = glm::dot(f, d), disc = half_b * half_b - len2 * (glm::dot(f, f) - j.radius * j.radius);
      if (disc <= 0) continue;
      const Vec2 u = d / std::sqrt(len2), side(-u.y, u.x);
      const float half = c.width / 2 + grow;
      for (float sign : {-1.0f, 1.0f}) {
        const float t = (-half_b + sign * std::sqrt(disc)) / len2;
        if (t < 0 || t > 1) continue;
        const Vec2 q = a + d * t;
        edges.push_back(q + side * half);
        edges.push_back(q - side * half);
      }
    }
  if (edges.size() < 4) {  // nothing leaves it: keep the round patch
    std::vector<Vec2> circle;
    for (int i = 0; i < 20; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / 20;
      circle.push_back(j.centre + Vec2(std::cos(a), std::sin(a)) * (j.radius + grow));
    }
    return circle;
  }
  // Convex hull (monotone chain), counter-clockwise as the circle above.
  std::sort(edges.begin(), edges.end(), [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  const size_t n = edges.size();
  std::vector<Vec2> hull(2 * n);
  size_t k = 0;
  auto turnsRight = [&](size_t floor, Vec2 p) {
    return k >= floor && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0;
  };
  for (size_t i = 0; i < n; ++i) {  // lower side
    while (turnsRight(2, edges[i])) --k;
    hull[k++] = edges[i];
  }
  const size_t lower = k + 1;
  for (size_t i = n - 1; i-- > 0;) {  // upper side, back to the first point
    while (turnsRight(lower, edges[i])) --k;
    hull[k++] = edges[i];
  }
  --k;  // the first point, reached again
  hull.resize(k);
  return hull;
}

RoadLayout layoutRoads(const std::vector<RoadSpec>& roads) {
  RoadLayout out;
  const size_t n = roads.size();
  // Ends: 2i is road i's start, 2i + 1 its end.
  auto endPoint = [&](size_t e) { return e % 2 == 0 ? roads[e / 2].from : roads[e / 2].to; };
  // For each end, the ends of other roads that meet it; a road's own two ends are never paired.
  std::vector<std::vector<size_t>> meeting(2 * n);
  for (size_t e = 0; e < 2 * n; ++e)
    for (size_t f = 0; f < 2 * n; ++f)
      if (e != f && e / 2 != f / 2 && glm::length(endPoint(e) - endPoint(f)) < kJoin) meeting[e].push_back(f);
  std::vector<bool> junctionEnd(2 * n, false);
  // The first junction at a spot keeps its radius; later ones within kJoin are dropped, yet their
  // callers still mark the end.
  auto addJunction = [&](Vec2 c, float r) {
    for (const RoadJunction& j : out.junctions)
      if (glm::length(j.centre - c) < kJoin) return;
    out.junctions.push_back({c, r});
  };
  for (size_t e = 0; e < 2 * n; ++e) {
    const float w = roads[e / 2].width;
    // Three or more ends: the widest road sets the size, so 8 m roads get a 6 m radius. Two ends
    // form a junction only when their widths differ.
    if (meeting[e].size() >= 2) {
      float r = w;
      for (size_t f : meeting[e]) r = std::max(r, roads[f / 2].width);
      addJunction(endPoint(e), r * 0.75f);
      junctionEnd[e] = true;
    } else if (meeting[e].size() == 1 && std::fabs(roads[meeting[e][0] / 2].width - w) > 1e-3f) {
      addJunction(endPoint(e), std::max(w, roads[meeting[e][0] / 2].width) * 0.6f);
      junctionEnd[e] = true;
    }
    // An end on the side of another road.
    for (size_t k = 0; k < n; ++k) {
      if (k == e / 2) continue;
      float t = 0;
      const float dist = segmentDistance(roads[k].from, roads[k].to, endPoint(e), &t);
      const float len = glm::length(roads[k].to - roads[k].from);
      // Within the other road's half width but clear of its ends, which the meeting test above
      // handles.
      if (dist < roads[k].width / 2 && t * len > kJoin && (1 - t) * len > kJoin) {
        addJunction(endPoint(e), std::max(w, roads[k].width) * 0.75f);
        junctionEnd[e] = true;
      }
    }
  }
  // Roads crossing in their middles.
  for (size_t i = 0; i < n; ++i)
    for (size_t k = i + 1; k < n; ++k) {
      const Vec2 p = roads[i].from, r = roads[i].to - roads[i].from, q = roads[k].from, s = roads[k].to - roads[k].from;
      const float den = cross(r, s);
      if (std::fabs(den) < 1e-6f) continue;
      // Solves p + r * t = q + s * u. Crossings within 2 % of either road's ends are left out.
      const float t = cross(q - p, s) / den, u = cross(q - p, r) / den;
      if (t > 0.02f && t < 0.98f && u > 0.02f && u < 0.98f)
        addJunction(p + r * t, std::max(roads[i].width, roads[k].width) * 0.75f);
    }

  // Chains: start at every road not yet used whose start does not continue another road.
  std::vector<bool> used(n, false);
  // True when exactly one other end of equal width meets here and no junction was marked.
  auto continues = [&](size_t e) { return !junctionEnd[e] && meeting[e].size() == 1; };
  auto walk = [&](size_t first) {
    std::vector<Vec2> corners{roads[first].from};
    size_t road = first;
    while (true) {
      used[road] = true;
      // The next road's own start is not added; it lies within kJoin of this point, which serves
      // as the shared corner.
      corners.push_back(roads[road].to);
      const size_t end = 2 * road + 1;
      if (!continues(end)) break;
      const size_t next = meeting[end][0];
      // Only a road that starts here continues the chain, and never back into one already drawn.
      if (next % 2 != 0 || used[next / 2]) break;
      road = next / 2;
    }
    RoadChain c;
    // Holds for the whole chain, because a change of width marks a junction and stops the walk.
    c.width = roads[first].width;
    c.centre.push_back(corners.front());
    for (size_t i = 1; i + 1 < corners.size(); ++i) roundCorner(c.centre, corners[i - 1], corners[i], corners[i + 1]);
    c.centre.push_back(corners.back());
    out.chains.push_back(std::move(c));
  };
  // A road whose start continues an unused road's end waits to be reached from that road. In a
  // closed loop this holds for all of its roads, so none starts here and the second pass picks
  // one.
  for (size_t i = 0; i < n; ++i)
    if (!used[i] && glm::length(roads[i].to - roads[i].from) > 1e-3f &&
        !(continues(2 * i) && meeting[2 * i][0] % 2 == 1 && !used[meeting[2 * i][0] / 2]))
      walk(i);
  for (size_t i = 0; i < n; ++i)  // loops with no start left
    if (!used[i] && glm::length(roads[i].to - roads[i].from) > 1e-3f) walk(i);
  return out;
}

// Half the width is taken off before comparing, so a wide road can be nearer than a narrow one
// with a closer centre line. A point 10 m from the centre of an 8 m road is 6 m away.
float distanceToRoads(const std::vector<RoadSpec>& roads, const Vec2& p) {
  float best = std::numeric_limits<float>::max();
  for (const RoadSpec& r : roads) best = std::min(best, segmentDistance(r.from, r.to, p) - r.width / 2);
  return best;
}

}  // namespace wh::scenery
