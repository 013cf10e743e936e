/*
 * Builds two coloured meshes, a flat cover over the level's square and a ring of hills round it,
 * both through one grid routine that samples a height and a colour function at each vertex.
 * Patches and summits come from value noise over hashed lattice corners, a pure function of
 * position and seed, so the same arguments give the same mesh. Each noise layer adds its own
 * offset to the seed, so that the layers do not repeat one pattern.
 */
#include "content/levels/scenery/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace wh::scenery {

namespace {

float hash(int x, int z, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative cells hash too. The 24 bits kept fit a
  // float exactly; the result runs from 0 to 1 inclusive.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A heightfield grid over [x0, x1] x [z0, z1] with `nx` x `nz` cells; normals from the slopes.
Mesh grid(float x0, float z0, float x1, float z1, int nx, int nz, const std::function<float(float, float)>& height,
          const std::function<Color(float, float, float)>& colour) {
  Mesh m;
  const float dx = (x1 - x0) / static_cast<float>(nx), dz = (z1 - z0) / static_cast<float>(nz);
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      const float x = x0 + dx * static_cast<float>(i), z = z0 + dz * static_cast<float>(j);
      MeshVertex v;
      const float y = height(x, z);
      v.position = {x, y, z};
      // Slopes come from the height function 1 m to either side, not from neighbouring vertices,
      // so strips that meet get the same normal at a shared point.
      const float sx = (height(x + 1, z) - height(x - 1, z)) / 2, sz = (height(x, z + 1) - height(x, z - 1)) / 2;
      v.normal = glm::normalize(Vec3(-sx, 1, -sz));
      v.color = colour(x, y, z);
      m.vertices.push_back(v);
    }
  // Vertices were pushed with x running fastest, so one step in z is nx + 1 entries: with nx = 2,
  // cell (1, 1) starts at 1 * 3 + 1 = 4.
  const auto row = static_cast<uint32_t>(nx + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(nz); ++j)
    for (uint32_t i = 0; i < static_cast<uint32_t>(nx); ++i) {
      const uint32_t a = j * row + i;
      // (a, a + row, a + 1) winds counter-clockwise seen from above, so the faces look up.
      m.indices.insert(m.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  return m;
}

}  // namespace

float valueNoise(float x, float z, uint32_t seed) {
  // floor, not a bare cast, which would round towards zero: x = -0.5 must fall in cell -1 with fx
  // = 0.5.
  const int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
  const float fx = x - static_cast<float>(ix), fz = z - static_cast<float>(iz);
  // Smoothstep weights flatten out at the cell borders, so no crease shows along the lattice.
  const float ux = fx * fx * (3 - 2 * fx), uz = fz * fz * (3 - 2 * fz);
  const float a = hash(ix, iz, seed), b = hash(ix + 1, iz, seed), c = hash(ix, iz + 1, seed),
              d = hash(ix + 1, iz + 1, seed);
  return a + (b - a) * ux + (c - a) * uz + (a - b - c + d) * ux * uz;
}

MeshRef groundCoverMesh(float size, uint32_t seed) {
  const float h = size / 2;
  // Cells about 8 m wide: a 400 m square gets 50 a side, and beyond 960 m the cap makes them
  // wider.
  const int cells = std::clamp(static_cast<int>(size / 8), 8, 120);
  const Color grass{0.3f, 0.5f, 0.2f, 1}, dry{0.5f, 0.52f, 0.27f, 1}, dirt{0.45f, 0.36f, 0.24f, 1},
      sand{0.74f, 0.68f, 0.48f, 1};
  Mesh m = grid(
      -h, -h, h, h, cells, cells, [](float, float) { return kGroundCoverY; },
      [&](float x, float, float z) {
        // Broad patches of dry grass, smaller ones of dirt and, rarely, sand, over a little fine variation.
        const float broad = valueNoise(x / 70, z / 70, seed), patch = valueNoise(x / 25, z / 25, seed + 1);
        const float fine = valueNoise(x / 6, z / 6, seed + 2);
        Color c = mix(grass, dry, (broad - 0.45f) * 3);
        // mix clamps its weight, so below 0.72 nothing changes; dirt covers fully from about 0.89.
        // Sand comes last and so lies over both.
        c = mix(c, dirt, (patch - 0.72f) * 6);
        c = mix(c, sand, (valueNoise(x / 45, z / 45, seed + 3) - 0.82f) * 8);
        const float k = 0.92f + 0.16f * fine;
        return Color{c.r * k, c.g * k, c.b * k, 1};
      });
  m.name = "ground";
  return std::make_shared<const Mesh>(std::move(m));
}

MeshRef hillsMesh(float size, float depth, float height, uint32_t seed) {
  const float h = size / 2, outer = h + depth;
  const Color low{0.28f, 0.45f, 0.2f, 1}, high{0.22f, 0.36f, 0.18f, 1}, rock{0.45f, 0.43f, 0.4f, 1};
  auto heightAt = [&](float x, float z) {
    // Rises from the square's edge outward, with rounded summits that vary along the ring.
    const float out = std::max(std::fabs(x), std::fabs(z)) - h;
    // Zero at the square's edge, where the hills meet level ground, and full at 60% of the depth:
    // 84 m out for a depth of 140.
    const float rise = std::clamp(out / (depth * 0.6f), 0.0f, 1.0f);
    const float shape = 0.35f + 0.65f * valueNoise(x / 60, z / 60, seed + 7);
    return height * shape * rise * rise * (3 - 2 * rise);
  };
  auto colour = [&](float, float y, float) {
    // Both branches give `high` at 60% of the height, so the colours join without a step; bare
    // rock is reached at about 93%.
    return y > height * 0.6f ? mix(high, rock, (y / height - 0.6f) * 3) : mix(low, high, y / (height * 0.6f));
  };
  const int along = std::clamp(static_cast<int>((2 * outer) / 12), 8, 160),
            across = std::clamp(static_cast<int>(depth / 12), 2, 20);
  Mesh m;
  auto append = [&](Mesh part) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), part.vertices.begin(), part.vertices.end());
    // Each part counts its vertices from 0, so its indices move up by what is already in the mesh.
    for (uint32_t i : part.indices) m.indices.push_back(base + i);
  };
  // The far and near strips run the full outer width and take the corners; the side strips span
  // only the square's length, so nothing overlaps.
  append(grid(-outer, h, outer, outer, along, across, heightAt, colour));    // far side (+Z)
  append(grid(-outer, -outer, outer, -h, along, across, heightAt, colour));  // near side (-Z)
  const int side = std::clamp(static_cast<int>(size / 12), 4, 160);
  append(grid(h, -h, outer, h, across, side, heightAt, colour));    // right (+X)
  append(grid(-outer, -h, -h, h, across, side, heightAt, colour));  // left (-X)
  m.name = "hills";
  return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace wh::scenery
