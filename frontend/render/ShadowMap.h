#pragma once
// The sun's depth map: a texture the lit pass compares against, and the projection that fills it.
#include <glm/mat4x4.hpp>

#include "engine/Math.h"
#include "frontend/render/Gl.h"

namespace wh::frontend {

/// The light's view and projection over a sphere (`centre`, `radius`), seen from the direction `toSun`. The
/// projection moves in whole texels of a `mapSize` map, so shadow edges stay put while the sphere follows the
/// camera.
glm::mat4 sunMatrix(const Vec3& toSun, const Vec3& centre, float radius, int mapSize);

/// A square depth texture with comparison sampling, and its framebuffer.
class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap() = default;

  /// Makes the map `size` texels square (a no-op when it already is); false when the driver refuses.
  bool ensure(int size);
  /// Frees the GPU objects.
  void release();
  int size() const { return size_; }
  GLuint framebuffer() const { return fbo_; }
  GLuint texture() const { return texture_; }

 private:
  GLuint fbo_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace wh::frontend
