#pragma once
// Procedural ground surfaces (grass, dirt, sand, asphalt): tiling detail that modulates a material's colour.
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "frontend/render/Gl.h"

namespace wh::frontend {

/// The surfaces in layer order; a material's `texture` names one of them.
extern const char* const kSurfaceNames[4];

/// The layer of a surface name plus one; 0 for an empty or unknown name.
int surfaceLayer(const std::string& name);

/// RGB multipliers of one layer, `size` x `size` texels that tile seamlessly; 128 leaves the colour as it is, so
/// the material's colour stays the surface's average.
std::vector<uint8_t> surfacePixels(int layer, int size);

/// Every mip level of `pixels` (RGBA, `size` square, `layers` deep, a power of two) down to 1x1, level 0 first,
/// each texel the mean of the four below it.
std::vector<std::vector<uint8_t>> mipChain(const std::vector<uint8_t>& pixels, int size, int layers);

/// The surfaces uploaded as one mipmapped texture array. Computing them takes a while on a slow machine, so it
/// runs on a thread of its own from `start`; until it is done the array is a neutral texel that leaves every
/// colour as it is.
class SurfaceTextures {
 public:
  SurfaceTextures() = default;
  SurfaceTextures(const SurfaceTextures&) = delete;
  SurfaceTextures& operator=(const SurfaceTextures&) = delete;
  ~SurfaceTextures();

  /// Uploads the neutral stand-in and starts computing the layers (done once).
  void start();
  /// Uploads the layers once they are computed; `wait` waits for them. True when the real layers are up.
  bool update(bool wait = false);
  void release();
  GLuint texture() const { return texture_; }

 private:
  GLuint texture_ = 0;
  bool final_ = false;
  std::future<std::vector<std::vector<uint8_t>>> computing_;
};

}  // namespace wh::frontend
