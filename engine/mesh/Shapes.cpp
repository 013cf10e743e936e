/*
 * Builds the vertices and triangles of model shapes from a few dimensions each. Boxes, swept
 * sections and strips are made polygon by polygon through addPolygon, which gives each polygon its
 * own vertices, so the edges between them stay hard. Cylinders, cones and tubes all come down to a
 * profile turned by lathe, while the ellipsoid refines and writes its own triangles. Sweeps first
 * ask frames for one set of axes per path point and then join the section between neighbouring
 * points. Winding is tested against an outward direction, so it doesn't rest on the order of the
 * points.
 */
#include "engine/mesh/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/MeshOps.h"

namespace wh::mesh {

namespace {

MeshVertex vertex(const Vec3& p, const Vec3& n, const Paint& paint) {
  MeshVertex v;
  v.position = p;
  v.normal = n;
  v.color = paint.color;
  v.tint = paint.tint;
  v.emissive = paint.emissive;
  return v;
}

// Vectors too short to have a direction give the fallback, which avoids a division by zero.
Vec3 safeNormalize(const Vec3& v, const Vec3& fallback) {
  const float len = glm::length(v);
  return len > 1e-12f ? v / len : fallback;
}

}  // namespace

void addPolygon(Mesh& m, const std::vector<Vec3>& loop, const Vec3& outward, const Paint& paint) {
  if (loop.size() < 3) return;
  Vec3 n(0);
  // Summing the whole fan gives a vector along the polygon's normal, so one corner with points in
  // a line can't spoil it.
  for (size_t i = 1; i + 1 < loop.size(); ++i) n += glm::cross(loop[i] - loop[0], loop[i + 1] - loop[0]);
  const bool flip = glm::dot(n, outward) < 0;
  const Vec3 face = safeNormalize(flip ? -n : n, safeNormalize(outward, {0, 1, 0}));
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const Vec3& p : loop) m.vertices.push_back(vertex(p, face, paint));
  // Four points give the triangles 0,1,2 and 0,2,3, or 0,2,1 and 0,3,2 when flipped.
  for (uint32_t i = 1; i + 1 < loop.size(); ++i) {
    if (flip)
      m.indices.insert(m.indices.end(), {base, base + i + 1, base + i});
    else
      m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
  }
}

Mesh bevelledBox(const Vec3& size, float bevel, const Paint& paint) {
  Mesh m;
  const Vec3 h = size * 0.5f;
  // The bevel stays below the smallest half size so the faces never shrink to nothing: a box 2 x 1
  // x 1 with bevel 0.8 gets 0.495. Sizes must not be negative, or the clamp's limits would cross.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.99f);
  // Each corner (sign sx, sy, sz) has one point on each of its three faces, pulled in by the bevel along the
  // other two axes. With no bevel the three coincide and only the six faces are emitted.
  auto corner = [&](int axis, Vec3 s) {
    // For a cube of size 2 with bevel 0.1, the corner (1, 1, 1) on the x face is (1, 0.9, 0.9).
    Vec3 p = s * (h - Vec3(b));
    p[axis] = s[axis] * h[axis];
    return p;
  };
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::vector<Vec3> loop;
      // The signs go round the face; any order that jumped across the diagonal would make the
      // polygon cross itself.
      for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        Vec3 s(0);
        s[axis] = side;
        s[u] = su;
        s[v] = sv;
        loop.push_back(corner(axis, s));
      }
      Vec3 out(0);
      out[axis] = side;
      addPolygon(m, loop, out, paint);
    }
  if (b <= 0) return m;
  // Edge bands: along axis `a`, between the faces of the other two axes.
  for (int a = 0; a < 3; ++a) {
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    for (float su : {-1.0f, 1.0f})
      for (float sv : {-1.0f, 1.0f}) {
        // `lo` and `hi` are the two ends of the band. The loop runs along the edge on the u face
        // and back on the v face, so it also stays uncrossed.
        Vec3 lo(0), hi(0);
        lo[a] = -1;
        hi[a] = 1;
        lo[u] = hi[u] = su;
        lo[v] = hi[v] = sv;
        Vec3 out(0);
        out[u] = su;
        out[v] = sv;
        addPolygon(m, {corner(u, lo), corner(u, hi), corner(v, hi), corner(v, lo)}, out, paint);
      }
  }
  // One triangle fills the hole where three bands meet. A bevelled box has 12 face, 24 band and 8
  // corner triangles, 44 in all.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 s(sx, sy, sz);
        addPolygon(m, {corner(0, s), corner(1, s), corner(2, s)}, s, paint);
      }
  return m;
}

Mesh lathe(const std::vector<Vec2>& profile, int segments, const Paint& paint, bool smooth) {
  Mesh m;
  segments = std::max(segments, 3);
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  auto at = [](const Vec2& p, float angle) { return Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle)); };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 p0 = profile[i], p1 = profile[i + 1];
    const Vec2 d = p1 - p0;
    // Steps without length have no normal, and a step lying on the axis has no surface.
    if (glm::length(d) < 1e-7f || (p0.x <= 1e-6f && p1.x <= 1e-6f)) continue;
    // The profile must run upwards along the outside: a step of (0, 1) gives the normal (1, 0),
    // while the same step downwards gives (-1, 0) and turns the surface inside out.
    const Vec2 n2 = glm::normalize(Vec2(d.y, -d.x));  // outward in the (radius, height) plane
    auto normal = [&](float angle) { return Vec3(n2.x * std::cos(angle), n2.y, n2.x * std::sin(angle)); };
    const auto base = static_cast<uint32_t>(m.vertices.size());
    if (smooth) {
      // Two shared rings per band; a ring on the axis still gets one vertex per step, for the normal's sake.
      for (const Vec2& p : {p0, p1})
        for (int s = 0; s <= segments; ++s) {
          // The ring's last vertex repeats the first one's place, so each ring takes segments + 1
          // vertices.
          const float a = step * static_cast<float>(s);
          m.vertices.push_back(vertex(at(p, a), normal(a), paint));
        }
    } else {
      // Each step has four vertices of its own, sharing the normal of its middle angle. index()
      // relies on this order: step, then ring, then side.
      for (int s = 0; s < segments; ++s)
        for (const Vec2& p : {p0, p1})
          for (int k = 0; k < 2; ++k) {
            const float a = step * static_cast<float>(s + k);
            m.vertices.push_back(vertex(at(p, a), normal(step * (static_cast<float>(s) + 0.5f)), paint));
          }
    }
    // With 8 segments, ring 1, step 2, side 1 is 9 + 2 + 1 = 12 past the base when smooth, and 8 +
    // 2 + 1 = 11 when not.
    auto index = [&](int ring, int s, int k) -> uint32_t {
      if (smooth) return base + static_cast<uint32_t>(ring * (segments + 1) + s + k);
      return base + static_cast<uint32_t>(s * 4 + ring * 2 + k);
    };
    // The winding that faces the band's outward normal, found once on its first step.
    const Vec3 q00 = at(p0, 0), q01 = at(p0, step), q11 = at(p1, step), q10 = at(p1, 0);
    // With p0 on the axis, q00 and q01 coincide and the first triangle has no area, so the second
    // one is measured.
    const Vec3 probe = p0.x > 1e-6f ? glm::cross(q01 - q00, q11 - q00) : glm::cross(q11 - q00, q10 - q00);
    const bool flip = glm::dot(probe, normal(step * 0.5f)) < 0;
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
      m.indices.insert(m.indices.end(), {a, flip ? c : b, flip ? b : c});
    };
    for (int s = 0; s < segments; ++s) {
      // A point on the axis makes the band a fan of triangles, never a triangle with two equal corners.
      if (p0.x > 1e-6f) tri(index(0, s, 0), index(0, s, 1), index(1, s, 1));
      if (p1.x > 1e-6f) tri(index(0, s, 0), index(1, s, 1), index(1, s, 0));
    }
  }
  return m;
}

Mesh cylinder(float radius, float length, int segments, const Paint& paint) {
  const float h = length * 0.5f;
  // The profile goes out along the bottom, up the wall and back to the axis, which makes both caps
  // and closes the solid.
  return lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments, paint);
}

Mesh cone(float baseRadius, float topRadius, float height, int segments, const Paint& paint) {
  // A top radius of zero or less ends in a tip, so no top cap is needed.
  if (topRadius <= 0) return lathe({{0, 0}, {baseRadius, 0}, {0, height}}, segments, paint);
  return lathe({{0, 0}, {baseRadius, 0}, {topRadius, height}, {0, height}}, segments, paint);
}

Mesh tube(const Vec3& a, const Vec3& b, float radiusA, float radiusB, int segments, const Paint& paint) {
  const Vec3 d = b - a;
  const float len = glm::length(d);
  // Ends this close together give no direction, so the mesh is empty.
  if (len < 1e-6f) return {};
  Mesh m = cone(radiusA, radiusB, len, segments, paint);
  // Turn +Y onto the tube's direction.
  const Vec3 dir = d / len;
  const Quat q(Vec3(0, 1, 0), dir);
  // The cone's base is centred on the origin, so turning it first and moving it afterwards puts
  // that base exactly at `a`.
  transform(m, glm::translate(glm::mat4(1), a) * glm::mat4_cast(q));
  return m;
}

Mesh sideProfile(const std::vector<Vec2>& outlineZY, float halfWidth, const Paint& paint) {
  // Swept along +X the section's x axis is world -Z.
  std::vector<Vec2> section;
  // A point at z = 2 becomes section x = -2, which lands back at z = 2. This reverses the
  // outline's order, but extrude works out each face's side itself.
  for (const Vec2& p : outlineZY) section.push_back({-p.x, p.y});
  return extrude(section, {{-halfWidth, 0, 0}, {halfWidth, 0, 0}}, paint);
}

// No radius may be zero, since the normals divide by them.
Mesh ellipsoid(const Vec3& radii, int subdivisions, const Paint& paint) {
  const float t = (1 + std::sqrt(5.0f)) / 2;
  std::vector<Vec3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec3& p : pts) p = glm::normalize(p);
  std::vector<std::array<uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  // Each level turns one face into four, so the cap of 4 levels limits the mesh to 20 * 256 = 5120
  // faces.
  for (int level = 0; level < std::clamp(subdivisions, 0, 4); ++level) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
    auto mid = [&](uint32_t a, uint32_t b) {
      // The smaller index comes first, so the two faces that share an edge find the same midpoint
      // and the vertex isn't doubled.
      const auto key = std::minmax(a, b);
      auto it = mids.find(key);
      if (it != mids.end()) return it->second;
      pts.push_back(glm::normalize(pts[a] + pts[b]));
      return mids[key] = static_cast<uint32_t>(pts.size() - 1);
    };
    std::vector<std::array<uint32_t, 3>> next;
    for (auto [a, b, c] : faces) {
      const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
      // Three corner triangles and the middle one, all wound like their parent.
      next.insert(next.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(next);
  }
  Mesh m;
  for (const Vec3& p : pts) {
    // The normal of a stretched sphere: the gradient of (x/rx)^2 + (y/ry)^2 + (z/rz)^2.
    m.vertices.push_back(vertex(p * radii, safeNormalize(p / radii, p), paint));
  }
  for (auto [a, b, c] : faces) {
    const Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    // The solid is convex around the origin, so the sum of a face's corners points out of it.
    const bool flip = glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0;
    m.indices.insert(m.indices.end(), {a, flip ? c : b, flip ? b : c});
  }
  return m;
}

namespace {

// Per path point: the section's horizontal right axis (lengthened at a bend by the mitre factor, so both
// adjoining bands keep their width) and its up axis.
struct Frame {
  Vec3 origin, right, up;
};

std::vector<Frame> frames(const std::vector<Vec3>& path) {
  std::vector<Frame> out;
  const size_t n = path.size();
  for (size_t i = 0; i < n; ++i) {
    // The first point has no incoming direction and the last no outgoing one; a zero vector there
    // leaves the tangent to the one segment they touch.
    const Vec3 inDir = i > 0 ? safeNormalize(path[i] - path[i - 1], {0, 0, 1}) : Vec3(0);
    const Vec3 outDir = i + 1 < n ? safeNormalize(path[i + 1] - path[i], {0, 0, 1}) : Vec3(0);
    // At an exact turn back the two directions cancel, and the outgoing one is used.
    const Vec3 tangent = safeNormalize(inDir + outDir, i + 1 < n ? outDir : inDir);
    // A vertical tangent has no horizontal right axis, so +X stands in for it.
    Vec3 flat = safeNormalize(Vec3(tangent.z, 0, -tangent.x), {1, 0, 0});
    // Mitre: the corner point moves out by 1/cos(half the turn) so both adjoining bands keep their width.
    const Vec3 ref = i + 1 < n ? outDir : inDir;
    const Vec3 refRight = safeNormalize(Vec3(ref.z, 0, -ref.x), flat);
    // A right-angle bend gives 0.707 and widens the section 1.41 times. The floor of 0.3 stops
    // sharp turns from growing a long spike: at most 3.33 times.
    const float c = std::max(glm::dot(flat, refRight), 0.3f);
    Vec3 up = safeNormalize(glm::cross(tangent, flat), {0, 1, 0});
    if (up.y < 0) up = -up;
    out.push_back({path[i], flat / c, up});
  }
  return out;
}

}  // namespace

Mesh extrude(const std::vector<Vec2>& section, const std::vector<Vec3>& path, const Paint& paint, bool caps) {
  Mesh m;
  if (section.size() < 3 || path.size() < 2) return m;
  const std::vector<Frame> f = frames(path);
  auto place = [&](size_t i, const Vec2& p) { return f[i].origin + f[i].right * p.x + f[i].up * p.y; };
  Vec2 centre(0);
  for (const Vec2& p : section) centre += p;
  centre /= static_cast<float>(section.size());
  for (size_t i = 0; i + 1 < path.size(); ++i)
    for (size_t k = 0; k < section.size(); ++k) {
      const Vec2 a = section[k], b = section[(k + 1) % section.size()];
      const Vec3 q0 = place(i, a), q1 = place(i, b), q2 = place(i + 1, b), q3 = place(i + 1, a);
      // In a convex section the edge's middle lies outward of the centroid: that gives the face's side.
      const Vec2 mid2 = (a + b) * 0.5f - centre;
      // Only the side matters here; addPolygon takes the exact normal from the four points.
      const Vec3 out = f[i].right * mid2.x + f[i].up * mid2.y;
      addPolygon(m, {q0, q1, q2, q3}, out, paint);
    }
  if (caps) {
    std::vector<Vec3> first, last;
    for (const Vec2& p : section) {
      first.push_back(place(0, p));
      last.push_back(place(path.size() - 1, p));
    }
    // The caps face away from the path at each end, and their own vertices keep the rim hard.
    addPolygon(m, first, path[0] - path[1], paint);
    addPolygon(m, last, path.back() - path[path.size() - 2], paint);
  }
  return m;
}

Mesh ribbon(const std::vector<Vec3>& path, float width, const Paint& paint) {
  Mesh m;
  if (path.size() < 2) return m;
  // The frames' lengthened right axis keeps the strip's width through bends. Each stretch is its
  // own quad, so on a slope its normal tilts with it, and +Y only picks the upper side.
  const std::vector<Frame> f = frames(path);
  const float h = width * 0.5f;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    addPolygon(m,
               {f[i].origin - f[i].right * h, f[i].origin + f[i].right * h, f[i + 1].origin + f[i + 1].right * h,
                f[i + 1].origin - f[i + 1].right * h},
               {0, 1, 0}, paint);
  return m;
}

}  // namespace wh::mesh
