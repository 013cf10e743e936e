/*
 * Builds four tiling ground textures from seeded value noise and uploads them as one mipmapped
 * texture array. A worker thread evaluates the noise and averages the mip levels without touching
 * GL; the member functions, called with the GL context current, do the uploads. Calls run from
 * start, through update until it returns true, to release, with the future carrying the finished
 * levels from the worker to update. Each swap replaces the texture object, so its name has to be
 * read again afterwards.
 */
#include "frontend/render/SurfaceTextures.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wh::frontend {

namespace {

constexpr int kSize = 256;

// Value noise on a lattice of `cells` per side that wraps around, so the texture tiles.
class Noise {
 public:
  // The seed goes into every lattice hash, so equal seeds give the same pattern on each run.
  explicit Noise(uint32_t seed) : seed_(seed) {}
  float at(float x, float y, int cells) const {
    const float fx = x * static_cast<float>(cells), fy = y * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = smooth(fx - static_cast<float>(x0)), ty = smooth(fy - static_cast<float>(y0));
    // The double remainder also wraps negative indices: with 32 cells, 32 becomes 0 and -1 becomes
    // 31. The last cell therefore blends back into the first, which makes the tile's edges meet.
    auto v = [&](int i, int j) { return lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, cells); };
    const float a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
    const float b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;  // 0..1
  }
  // Octaves from `cells` up, each half as strong: -1..1 around 0.
  float fbm(float x, float y, int cells, int octaves) const {
    float sum = 0, weight = 0, w = 1;
    // Doubling keeps a whole number of cells per side, so each octave still tiles. Three octaves
    // weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the sum in -1..1. At least one
    // octave is needed, or the division is 0/0.
    for (int o = 0; o < octaves; ++o, cells *= 2, w *= 0.5f) {
      sum += (at(x, y, cells) * 2 - 1) * w;
      weight += w;
    }
    return sum / weight;
  }

 private:
  // The slope is zero at both ends, so neighbouring cells join without a visible crease.
  static float smooth(float t) { return t * t * (3 - 2 * t); }
  float lattice(int i, int j, int cells) const {
    // The cell count is part of the hash, so octaves don't repeat one another's values at shared
    // lattice indices.
    uint32_t h = seed_ ^ (static_cast<uint32_t>(i) * 0x8da6b343u) ^ (static_cast<uint32_t>(j) * 0xd8163841u) ^
                 (static_cast<uint32_t>(cells) * 0xcb1ab31fu);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
  }
  uint32_t seed_;
};

// Fixed point with 128 as 1.0: 1.22 gives 156 after truncation, and anything from about 1.99 up
// saturates at 255.
uint8_t byte(float multiplier) { return static_cast<uint8_t>(std::clamp(multiplier * 128.0f, 0.0f, 255.0f)); }

}  // namespace

// The order is tied to the cases in surfacePixels: the name at index i is drawn by case i + 1.
const char* const kSurfaceNames[4] = {"grass", "dirt", "sand", "asphalt"};

int surfaceLayer(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (name == kSurfaceNames[i]) return i + 1;
  return 0;
}

// Layers count from 1 here, as surfaceLayer returns them. Any other number falls through to the
// neutral multiplier of 128.
std::vector<uint8_t> surfacePixels(int layer, int size) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  const Noise n(0x9e3779b9u * static_cast<uint32_t>(layer + 1));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Dividing by size rather than size - 1 keeps u and v below 1, so the first column isn't
      // repeated as the last when the texture wraps.
      const float u = static_cast<float>(x) / static_cast<float>(size),
                  v = static_cast<float>(y) / static_cast<float>(size);
      float r = 1, g = 1, b = 1;
      switch (layer) {
        case 1: {  // grass: blades as fine grain, patches of drier, yellower growth
          const float grain = n.fbm(u, v, 32, 3), patch = n.fbm(u, v, 4, 3);
          const float k = 1 + 0.22f * grain + 0.12f * patch;
          // Only positive patch values shift the hue, raising red by up to 18% and cutting blue by
          // up to 15%; negative ones merely darken.
          r = k * (1 + 0.18f * std::max(patch, 0.0f));
          g = k;
          b = k * (1 - 0.15f * std::max(patch, 0.0f));
          break;
        }
        case 2: {  // dirt: clods and small stones
          const float clod = n.fbm(u, v, 8, 4), stone = n.at(u, v, 64);
          r = g = b = 1 + 0.3f * clod + (stone > 0.88f ? 0.35f : 0.0f);
          break;
        }
        case 3: {  // sand: fine grain over gentle ripples
          // Twelve whole ripples fit across the tile, so the sine closes on itself. The noise
          // bends them by at most 0.05 of the tile, or 0.6 of a ripple, and tiles as well.
          const float ripple = std::sin((v + 0.05f * n.fbm(u, v, 4, 2)) * 6.2831853f * 12);
          r = g = b = 1 + 0.1f * n.fbm(u, v, 64, 2) + 0.05f * ripple;
          break;
        }
        case 4: {  // asphalt: dark speckle with light aggregate, wear in broad patches
          const float speck = n.at(u, v, 128), wear = n.fbm(u, v, 4, 2);
          // The speckle is centred by subtracting 0.5, so it adds at most 0.08 either way; only
          // noise above 0.93 gets the bright 0.3 on top.
          r = g = b = 1 + 0.16f * (speck - 0.5f) + (speck > 0.93f ? 0.3f : 0.0f) + 0.08f * wear;
          break;
        }
        default: break;
      }
      uint8_t* p = &out[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      p[0] = byte(r);
      p[1] = byte(g);
      p[2] = byte(b);
      p[3] = 255;
    }
  return out;
}

std::vector<std::vector<uint8_t>> mipChain(const std::vector<uint8_t>& pixels, int size, int layers) {
  std::vector<std::vector<uint8_t>> levels{pixels};
  for (int from = size; from > 1; from /= 2) {
    // This reference is good only until the push_back below, which may move the vector's elements,
    // so it is taken afresh for each level.
    const std::vector<uint8_t>& above = levels.back();
    const int to = from / 2;
    std::vector<uint8_t> level(static_cast<size_t>(to) * static_cast<size_t>(to) * static_cast<size_t>(layers) * 4);
    auto at = [](int layer, int x, int y, int side) {
      return ((static_cast<size_t>(layer) * static_cast<size_t>(side) + static_cast<size_t>(y)) *
                  static_cast<size_t>(side) +
              static_cast<size_t>(x)) *
             4;
    };
    for (int l = 0; l < layers; ++l)
      for (int y = 0; y < to; ++y)
        for (int x = 0; x < to; ++x)
          for (size_t c = 0; c < 4; ++c) {
            const unsigned sum = above[at(l, 2 * x, 2 * y, from) + c] + above[at(l, 2 * x + 1, 2 * y, from) + c] +
                                 above[at(l, 2 * x, 2 * y + 1, from) + c] +
                                 above[at(l, 2 * x + 1, 2 * y + 1, from) + c];
            // Adding 2 rounds to the nearest value: a sum of 514 gives 129, where plain division
            // would give 128 and darken the chain a little at each level.
            level[at(l, x, y, to) + c] = static_cast<uint8_t>((sum + 2) / 4);
          }
    levels.push_back(std::move(level));
  }
  return levels;
}

namespace {

GLuint makeArray(const std::vector<std::vector<uint8_t>>& levels, int size, int layers) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D_ARRAY, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < levels.size(); ++i) {
    // The side halves with each level, so the levels must be ordered from the largest down: 256 >>
    // 8 is 1 for the ninth and last.
    const int side = std::max(size >> i, 1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(i), GL_RGBA8, side, side, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 levels[i].data());
  }
  // Limits sampling to the levels uploaded: 8 for the full chain of 256 texels, 0 for the single
  // neutral texel.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  // Nearest mip level: trilinear filtering costs a software rasteriser twice the lookups for little gain here.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  return t;
}

std::vector<std::vector<uint8_t>> computeLayers() {
  std::vector<uint8_t> all;
  all.reserve(static_cast<size_t>(kSize) * kSize * 4 * 4);
  // Append order fixes the array index: layer 1 lands in slice 0, layer 4 in slice 3.
  for (int layer = 1; layer <= 4; ++layer) {
    const std::vector<uint8_t> pixels = surfacePixels(layer, kSize);
    all.insert(all.end(), pixels.begin(), pixels.end());
  }
  return mipChain(all, kSize, 4);
}

}  // namespace

SurfaceTextures::~SurfaceTextures() {
  // Waits for the worker but makes no GL call; deleting the texture is left to release.
  if (computing_.valid()) computing_.wait();
}

void SurfaceTextures::start() {
  if (texture_) return;
  // Four layers of one RGBA texel, so shaders can sample the same four slices before the real ones
  // arrive.
  const std::vector<uint8_t> neutral(4 * 4, 128);
  texture_ = makeArray({neutral}, 1, 4);
  final_ = false;
  computing_ = std::async(std::launch::async, computeLayers);
}

bool SurfaceTextures::update(bool wait) {
  if (final_ || !computing_.valid()) return final_;
  // A zero timeout only polls, so a caller asking once per frame isn't held up.
  if (!wait && computing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // get empties the future, so later calls return early with final_. Were the worker to have
  // thrown, the exception would surface here, with the neutral texture still in place.
  const auto levels = computing_.get();
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = makeArray(levels, kSize, 4);
  final_ = true;
  return true;
}

void SurfaceTextures::release() {
  if (computing_.valid()) computing_.wait();
  // Drops a result nobody collected. With texture_ cleared too, start can run again from the
  // beginning.
  computing_ = {};
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  final_ = false;
}

}  // namespace wh::frontend
