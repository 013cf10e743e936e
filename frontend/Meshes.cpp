#include "frontend/Meshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/Math.h"

namespace wh::frontend {

namespace {

constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 12;     // pole to pole

class Builder {
 public:
  explicit Builder(MeshData& m) : m_(m) {}
  uint32_t vertex(const Vec3& p, const Vec3& n) {
    const Vec3 u = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
    m_.vertices.insert(m_.vertices.end(), {p.x, p.y, p.z, u.x, u.y, u.z});
    return static_cast<uint32_t>(m_.vertexCount() - 1);
  }
  void triangle(uint32_t a, uint32_t b, uint32_t c) { m_.indices.insert(m_.indices.end(), {a, b, c}); }
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A face of four corners with one normal.
  void face(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n) {
    quad(vertex(a, n), vertex(b, n), vertex(c, n), vertex(d, n));
  }
  // Rings of a surface of revolution: ring i has kSegments + 1 vertices (the seam is doubled).
  void grid(uint32_t first, int rings) {
    for (int i = 0; i + 1 < rings; ++i)
      for (int j = 0; j < kSegments; ++j) {
        const uint32_t a = first + static_cast<uint32_t>(i * (kSegments + 1) + j);
        const uint32_t b = a + kSegments + 1;
        quad(a, b, b + 1, a + 1);
      }
  }

 private:
  MeshData& m_;
};

Vec3 around(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

void box(Builder& b) {
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = h;
      v[(axis + 2) % 3] = h;
      const Vec3 c = n * h;
      b.face(c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
}

// An ellipsoid cap pair joined by a cylinder: caps of half-height `capY` (in unit space) centred at +-`mid`.
void capsule(Builder& b, float capY, float mid, MeshData& m) {
  const uint32_t first = static_cast<uint32_t>(m.vertexCount());
  int rings = 0;
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i <= kRings / 2; ++i, ++rings) {
      // Polar angle from the top pole down to the equator (top cap), then equator to the bottom pole.
      const float phi = glm::pi<float>() * static_cast<float>(i + half * (kRings / 2)) / kRings;
      const float centre = half == 0 ? mid : -mid;
      const float r = 0.5f * std::sin(phi);
      const float y = capY * std::cos(phi);
      for (int j = 0; j <= kSegments; ++j) {
        const float a = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
        const Vec3 p = around(a, r, centre + y);
        // The gradient of the ellipsoid, so the normal is right once the renderer scales the shape.
        const Vec3 n(p.x / 0.25f, y / (capY * capY), p.z / 0.25f);
        b.vertex(p, n);
      }
    }
  b.grid(first, rings);
}

void cylinder(Builder& b, MeshData& m) {
  const uint32_t side = static_cast<uint32_t>(m.vertexCount());
  for (float y : {0.5f, -0.5f})
    for (int j = 0; j <= kSegments; ++j) {
      const float a = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
      b.vertex(around(a, 0.5f, y), around(a, 1, 0));
    }
  b.grid(side, 2);
  for (float y : {0.5f, -0.5f}) {
    const Vec3 n(0, y * 2, 0);
    const uint32_t centre = b.vertex({0, y, 0}, n);
    for (int j = 0; j <= kSegments; ++j)
      b.vertex(around(glm::two_pi<float>() * static_cast<float>(j) / kSegments, 0.5f, y), n);
    for (uint32_t j = 0; j < kSegments; ++j) b.triangle(centre, centre + 1 + j, centre + 2 + j);
  }
}

}  // namespace

MeshData buildShape(Shape shape, float capsuleAspect) {
  MeshData m;
  Builder b(m);
  switch (shape) {
    case Shape::Box: box(b); break;
    case Shape::Sphere: capsule(b, 0.5f, 0, m); break;
    case Shape::Capsule: {
      const float aspect = std::isfinite(capsuleAspect) && capsuleAspect > 1 ? capsuleAspect : 1;
      const float capY = 0.5f / aspect;
      capsule(b, capY, 0.5f - capY, m);
      break;
    }
    case Shape::Cylinder: cylinder(b, m); break;
    case Shape::Plane: b.face({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0}); break;
    case Shape::Quad: b.face({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1}); break;
  }
  return m;
}

}  // namespace wh::frontend
