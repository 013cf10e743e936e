/*
 * Turns a camera's transform and lens settings, or a fixed fallback pose when the pointer is null,
 * into the eye, view and projection of a frame, clamping out-of-range lens values first.
 */
#include "frontend/CameraView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"

namespace wh::frontend {

namespace {

constexpr Vec3 kDefaultEye{0, 6, -12};

// World (+Z forward, +Y up, +X right) to OpenGL view space (-Z forward).
glm::mat4 viewMatrix(const Vec3& eye, const Quat& rotation) {
  // The inverse of the camera's pose: move the eye to the origin, then undo the rotation. The
  // conjugate equals the inverse only for a unit quaternion, hence the normalize.
  const glm::mat4 worldToCamera =
      glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(glm::mat4(1), -eye);
  return glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 projection(float fovDegrees, float aspect, float nearPlane, float farPlane) {
  const float fov = glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f));
  const float n = std::max(nearPlane, 1e-4f);
  // Keeps the far plane beyond the near one, so the depth range never divides by zero: near 0.3
  // with far 0.1 gives 0.3003.
  const float f = std::max(farPlane, n * 1.001f);
  return glm::perspective(fov, aspect > 0 ? aspect : 1.0f, n, f);
}

}  // namespace

Camera* activeCamera(const Engine& engine) { return Camera::drawn(engine); }

View makeView(const Camera* camera, float aspect, float farLimit) {
  View v;
  if (!camera) {
    v.eye = kDefaultEye;
    v.view = viewMatrix(v.eye, lookRotation(-kDefaultEye));
    v.projection = projection(60, aspect, 0.3f, std::min(1000.0f, farLimit));
    return v;
  }
  const Transform& t = camera->gameObject().transform();
  v.eye = t.position();
  v.view = viewMatrix(v.eye, t.rotation());
  v.projection =
      projection(camera->fieldOfView, aspect, camera->nearClipPlane, std::min(camera->farClipPlane, farLimit));
  v.background = camera->backgroundColor;
  return v;
}

}  // namespace wh::frontend
