#include "frontend/render/ShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace wh::frontend {

glm::mat4 sunMatrix(const Vec3& toSun, const Vec3& centre, float radius, int mapSize) {
  // A fixed orientation (only the sun decides it), so snapping in light space is snapping in world space.
  const Vec3 forward = -glm::normalize(toSun);
  const Vec3 hint = std::fabs(forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const glm::mat4 turn = glm::lookAt(Vec3(0), forward, hint);
  Vec3 c = Vec3(turn * glm::vec4(centre, 1));
  const float texel = 2 * radius / static_cast<float>(std::max(mapSize, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Depth reaches well toward the sun, so tall things outside the sphere still cast into it.
  const glm::mat4 box =
      glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - 4 * radius, -c.z + 2 * radius);
  return box * turn;
}

bool ShadowMap::ensure(int size) {
  if (size == size_ && fbo_) return true;
  release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a comparison texture gives a 2x2 percentage-closer filter for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!ok) {
    release();
    return false;
  }
  size_ = size;
  return true;
}

void ShadowMap::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
  size_ = 0;
}

}  // namespace wh::frontend
