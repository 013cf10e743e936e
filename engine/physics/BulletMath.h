#pragma once
// Conversions between the engine's vector types and Bullet's.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/Math.h"

namespace wh {

/// Engine vector to Bullet vector.
inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
/// Engine rotation to Bullet rotation.
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
/// Bullet vector to engine vector.
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
/// Bullet rotation to engine rotation.
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
/// A Bullet transform from a position and a rotation.
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

}  // namespace wh
