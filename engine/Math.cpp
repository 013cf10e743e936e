#include "engine/Math.h"

#include <cmath>

namespace wh {

Quat eulerToQuat(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}

static float wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0;  // rounding just below 360 reads as 0
  return w;
}

Vec3 quatToEuler(const Quat& q) {
  // Inverse of R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Column-major: m[col][row].
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put everything into yaw
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat yawToQuat(float degrees) {
  // The two turns by zero in eulerToQuat leave the yaw turn as it is, but for the signs of zeros: x and z come out
  // +0, and so does y for a heading of -0 (the product adds +0 to it; the compiler may not drop that addition).
  const float half = glm::radians(degrees) * 0.5f;
  return Quat(std::cos(half), 0.0f, std::sin(half) + 0.0f, 0.0f);
}

float quatYaw(const Quat& rotation) {
  // The entries of mat3_cast that quatToEuler reads for y, written as mat3_cast computes them.
  const Quat q = glm::normalize(rotation);
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y;
  const float sx = -(2.0f * (yz - wx));
  const float y = std::fabs(sx) < 0.99999f ? std::atan2(2.0f * (xz + wy), 1.0f - 2.0f * (xx + yy))
                                           : std::atan2(-(2.0f * (xz - wy)), 1.0f - 2.0f * (yy + zz));
  return wrap360(glm::degrees(y));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return identityQuat();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace wh
