#pragma once
// Procedural ground surfaces (grass, dirt, sand, asphalt): tiling detail that modulates a material's colour.
#include <cstdint>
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

/// The surfaces uploaded as one mipmapped texture array.
class SurfaceTextures {
 public:
  SurfaceTextures() = default;
  SurfaceTextures(const SurfaceTextures&) = delete;
  SurfaceTextures& operator=(const SurfaceTextures&) = delete;

  /// Builds and uploads every layer (done once).
  void upload();
  void release();
  GLuint texture() const { return texture_; }

 private:
  GLuint texture_ = 0;
};

}  // namespace wh::frontend
