#pragma once
// Vector types and rotation helpers. Axes: +X right, +Y up, +Z forward; Euler angles in degrees,
// applied roll (Z), then pitch (X), then yaw (Y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// Colour with components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

/// Rotation from Euler angles in degrees.
Quat eulerToQuat(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
Vec3 quatToEuler(const Quat& q);
/// eulerToQuat({0, degrees, 0}) to the bit: a turn about the vertical alone.
Quat yawToQuat(float degrees);
/// quatToEuler(q).y alone (the heading), to the bit, without the other two angles' arithmetic.
float quatYaw(const Quat& q);
/// Identity rotation.
inline Quat identityQuat() { return Quat(1, 0, 0, 0); }
/// Rotation that looks along `forward` with `up` as the up hint.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

}  // namespace wh
