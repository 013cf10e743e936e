/*
 * Builds static scenery out of simple solids, with sizes and offsets in metres and y = 0 as the
 * ground, deck or water level. The functions that take a seed start their own generator from it,
 * so nothing carries over between calls, and the order of the draws decides the look: an extra
 * draw changes everything drawn after it. Most functions fill a MeshBuilder and return its build;
 * trees, rocks and water finish a plain Mesh themselves and then share it. No result is cached
 * here, so a caller wanting one mesh in many places must keep the reference.
 */
#include "content/models/SceneryModels.h"

#include <cmath>
#include <random>
#include <glm/gtc/constants.hpp>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"

namespace wh::models {

namespace {

using mesh::MeshBuilder;

// A colour varied by up to `amount` either way, the same for the same generator state.
Paint vary(std::mt19937& rng, Color c, float amount) {
  std::uniform_real_distribution<float> d(-amount, amount);
  // One factor scales all three channels, which keeps the hue unless a channel is capped at 1;
  // alpha stays as given.
  const float k = 1 + d(rng);
  return Paint::of({std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a});
}

float uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

}  // namespace

MeshRef treeMesh(bool conifer, float height, uint32_t seed) {
  std::mt19937 rng(seed);
  MeshBuilder b(conifer ? "conifer" : "broadleaf");
  const Paint bark = vary(rng, {0.35f, 0.24f, 0.14f, 1}, 0.1f);
  if (conifer) {
    b.add(mesh::tube({0, 0, 0}, {0, height * 0.3f, 0}, height * 0.05f, height * 0.04f, 6, bark));
    const Paint needles = vary(rng, {0.13f, 0.33f, 0.16f, 1}, 0.15f);
    // Three layered cones, each narrower and higher.
    for (int i = 0; i < 3; ++i) {
      // For a 10 m tree the bases lie at 2, 4.2 and 6.4 m and the tips at 7.6, 8.8 and 10 m, so
      // each cone starts inside the one below and the last ends at the full height.
      const float base = height * (0.2f + 0.22f * static_cast<float>(i));
      const float r = height * (0.3f - 0.07f * static_cast<float>(i));
      b.add(mesh::cone(r, 0, height - base - height * 0.12f * static_cast<float>(2 - i), 7, needles), Vec3(0, base, 0));
    }
  } else {
    b.add(mesh::tube({0, 0, 0}, {0, height * 0.5f, 0}, height * 0.06f, height * 0.045f, 6, bark));
    const Paint leaves = vary(rng, {0.22f, 0.45f, 0.17f, 1}, 0.18f);
    // At 10 m the main crown has r = 2.8 and spans about 4.8 to 9.9 m, so the trunk, which ends at
    // 5 m, just reaches into it.
    const float r = height * 0.28f;
    b.add(mesh::ellipsoid({r, r * 0.9f, r}, 1, leaves), Vec3(0, height - r * 0.95f, 0));
    for (int i = 0; i < 2; ++i) {
      const float a = uniform(rng, 0, glm::two_pi<float>());
      b.add(mesh::ellipsoid({r * 0.7f, r * 0.6f, r * 0.7f}, 0, vary(rng, leaves.color, 0.1f)),
            Vec3(std::cos(a) * r * 0.6f, height - r * 1.3f, std::sin(a) * r * 0.6f));
    }
  }
  // Faceting changes the mesh, so it works on a copy before share() makes it const.
  Mesh m(b.mesh());
  mesh::facet(m);
  return share(std::move(m), b.mesh().name);
}

MeshRef rockMesh(float size, uint32_t seed) {
  std::mt19937 rng(seed);
  Mesh m = mesh::ellipsoid({size * 0.5f, size * uniform(rng, 0.25f, 0.4f), size * uniform(rng, 0.35f, 0.5f)}, 1,
                           vary(rng, {0.48f, 0.46f, 0.43f, 1}, 0.15f));
  // Knock the round off: each corner pushed in or out along its direction, the bottom sunk into the ground.
  for (MeshVertex& v : m.vertices) {
    v.position *= uniform(rng, 0.8f, 1.15f);
    // The clamp comes after the scaling, so no corner ends up deeper than 8% of the size: 0.16 m
    // for a 2 m rock.
    v.position.y = std::max(v.position.y, -size * 0.08f);
  }
  mesh::facet(m);
  return share(std::move(m), "rock");
}

MeshRef fenceMesh(const std::vector<Vec3>& path) {
  MeshBuilder b("fence");
  const Paint wood = kWood, dark = Paint::of({0.35f, 0.23f, 0.13f, 1});
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec3 a = path[i], c = path[i + 1];
    const float len = glm::length(c - a);
    // Spacing is at most 3 m: a 7 m stretch gets posts at 0, 2.33 and 4.67 m. The end post is left
    // to the next stretch, which starts there, so corners aren't doubled. The minimum of one
    // avoids dividing by zero when two points coincide.
    const int posts = std::max(1, static_cast<int>(std::ceil(len / 3.0f)));
    for (int k = 0; k < posts; ++k) {
      const Vec3 p = a + (c - a) * (static_cast<float>(k) / static_cast<float>(posts));
      b.add(slab(p + Vec3(-0.06f, 0, -0.06f), p + Vec3(0.06f, 1.1f, 0.06f), dark));
    }
    for (float y : {0.45f, 0.9f})
      b.add(mesh::extrude({{-0.03f, -0.06f}, {0.03f, -0.06f}, {0.03f, 0.06f}, {-0.03f, 0.06f}},
                          {a + Vec3(0, y, 0), c + Vec3(0, y, 0)}, wood));
  }
  // The last point starts no stretch, so its post is added here; a path of one point gives just
  // this post, an empty one nothing.
  if (!path.empty()) b.add(slab(path.back() + Vec3(-0.06f, 0, -0.06f), path.back() + Vec3(0.06f, 1.1f, 0.06f), dark));
  return b.build();
}

MeshRef buildingMesh(const Vec3& size, uint32_t seed) {
  std::mt19937 rng(seed);
  MeshBuilder b("building");
  const Vec3 h = size * 0.5f;
  // The colour pick is drawn before the shade, as arguments are evaluated before vary() runs.
  const Paint walls = vary(rng, rng() % 2 ? Color{0.85f, 0.8f, 0.7f, 1} : Color{0.6f, 0.25f, 0.18f, 1}, 0.08f);
  const Paint roof = vary(rng, rng() % 2 ? Color{0.45f, 0.18f, 0.12f, 1} : Color{0.3f, 0.32f, 0.35f, 1}, 0.1f);
  b.add(slab({-h.x, 0, -h.z}, {h.x, size.y, h.z}, walls));
  // A pitched roof over the width, overhanging a little.
  const float ridge = size.y + size.x * 0.35f;
  Mesh gable =
      mesh::sideProfile({{-h.x - 0.3f, size.y - 0.05f}, {h.x + 0.3f, size.y - 0.05f}, {0, ridge}}, h.z + 0.3f, roof);
  // The quarter turn lays the profile across X, with the ridge along Z. A house 8 m wide and 5 m
  // high has its ridge at 7.8 m.
  b.add(gable, mesh::placement({0, 0, 0}, {0, 90, 0}));
  b.add(slab({-0.5f, 0, h.z}, {0.5f, 2.1f, h.z + 0.05f}, Paint::of({0.35f, 0.22f, 0.12f, 1})));
  const Paint glass = Paint::of({0.25f, 0.35f, 0.45f, 1});
  for (float x = -h.x + 1.2f; x < h.x - 0.8f; x += 2.2f) {
    // Leaves the door free: it reaches 0.5 m from the middle, and a window centred 1 m out starts
    // at 0.6 m. The back wall shares the gap. With an 8 m width, x runs -2.8, -0.6, 1.6, and the
    // middle one is skipped.
    if (std::fabs(x) < 1.0f) continue;
    b.add(slab({x - 0.4f, size.y * 0.45f, h.z}, {x + 0.4f, size.y * 0.45f + 0.9f, h.z + 0.04f}, glass));
    b.add(slab({x - 0.4f, size.y * 0.45f, -h.z - 0.04f}, {x + 0.4f, size.y * 0.45f + 0.9f, -h.z}, glass));
  }
  return b.build();
}

MeshRef bridgeMesh(float length, float width, float depth) {
  MeshBuilder b("bridge");
  const float hl = length / 2, hw = width / 2;
  const Paint concrete = Paint::of({0.62f, 0.62f, 0.6f, 1}), rail = Paint::of({0.75f, 0.75f, 0.78f, 1});
  b.add(slab({-hw, -0.6f, -hl}, {hw, 0, hl}, concrete));
  for (float s : {-1.0f, 1.0f}) {
    b.add(slab({s * hw - 0.15f, 0, -hl}, {s * hw + 0.15f, 0.25f, hl}, concrete));
    b.add(mesh::extrude({{-0.05f, -0.05f}, {0.05f, -0.05f}, {0.05f, 0.05f}, {-0.05f, 0.05f}},
                        {{s * hw, 1.0f, -hl}, {s * hw, 1.0f, hl}}, rail));
    // The small tolerance keeps rounding from dropping the last post when the length is a multiple
    // of 2 m.
    for (float z = -hl; z <= hl + 1e-3f; z += 2.0f)
      b.add(slab({s * hw - 0.05f, 0.25f, z - 0.05f}, {s * hw + 0.05f, 1.0f, z + 0.05f}, rail));
  }
  // Piers start 6 m in and stop short of the last 3 m: a 30 m bridge has them at z = -9 and 3, one
  // of 9 m or less has none.
  for (float z = -hl + 6; z < hl - 3; z += 12)
    b.add(slab({-hw * 0.6f, -depth, z - 0.6f}, {hw * 0.6f, -0.6f, z + 0.6f}, concrete));
  return b.build();
}

MeshRef waterMesh(const Vec2& size, float cell) {
  Mesh m;
  // Long lakes keep cells short enough for the renderer's waves: up to 256 along a side.
  const int nx = std::clamp(static_cast<int>(size.x / cell), 1, 256),
            nz = std::clamp(static_cast<int>(size.y / cell), 1, 256);
  MeshVertex v;
  v.normal = {0, 1, 0};
  v.color = {0.15f, 0.35f, 0.5f, 0.8f};
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      v.position = {size.x * (static_cast<float>(i) / static_cast<float>(nx) - 0.5f), 0,
                    size.y * (static_cast<float>(j) / static_cast<float>(nz) - 0.5f)};
      m.vertices.push_back(v);
    }
  // Vertices lie row by row along X, nx + 1 to a row. With nx = 4, the cell at i = 2, j = 1 has a
  // = 7 and gives 7, 12, 8 and 8, 12, 13, both wound to face up like the normal. A full grid has
  // 257 x 257 = 66049 vertices, too many for 16-bit indices.
  const auto row = static_cast<uint32_t>(nx + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(nz); ++j)
    for (uint32_t i = 0; i < static_cast<uint32_t>(nx); ++i) {
      const uint32_t a = j * row + i;
      m.indices.insert(m.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  return share(std::move(m), "water");
}

MeshRef stageMesh(float radius, float height) {
  MeshBuilder b("stage");
  b.add(mesh::lathe({{0, 0}, {radius, 0}, {radius, height * 0.7f}, {radius - 0.15f, height}, {0, height}}, 32,
                    Paint::of({0.28f, 0.29f, 0.32f, 1})));
  // A glowing ring set into the floor near the edge, and a lighter turntable disc.
  b.add(mesh::lathe({{radius - 0.45f, height},
                     {radius - 0.3f, height},
                     {radius - 0.3f, height + 0.01f},
                     {radius - 0.45f, height + 0.01f},
                     {radius - 0.45f, height}},
                    32, Paint::glowing({0.3f, 0.7f, 1.0f, 1})));
  // The radius must be above 0.6 m. At 3 m the disc ends at 2.4, the ring covers 2.55 to 2.7 and
  // the sloped rim starts at 2.85, so none of them overlap.
  b.add(mesh::cylinder(radius - 0.6f, 0.02f, 32, Paint::of({0.42f, 0.43f, 0.46f, 1})), Vec3(0, height, 0));
  return b.build();
}

}  // namespace wh::models
