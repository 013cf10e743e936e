#pragma once
// An offscreen picture: multisampled colour and depth resolved into the window, or a texture another pass shows.
#include "frontend/render/Gl.h"

namespace wh::frontend {

/// A framebuffer with colour and depth of one size.
class RenderTarget {
 public:
  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Sizes the target: `samples` > 0 gives multisampled renderbuffers, 0 a colour texture. False (and nothing
  /// kept) when the driver refuses the combination.
  bool ensure(int width, int height, int samples);
  /// Draws into the target from now on, over its whole size.
  void bind() const;
  /// Copies the colour (resolving the samples) into framebuffer `target` of the same size.
  void resolveTo(GLuint target) const;
  /// The colour texture of a single-sampled target.
  GLuint texture() const { return texture_; }
  int samples() const { return samples_; }
  /// Frees the GPU objects.
  void release();

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
};

}  // namespace wh::frontend
