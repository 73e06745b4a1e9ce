/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// Bullet's algebra has no handedness, so values cross over unchanged.

namespace reef {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion takes w first, Bullet's takes it last.
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// An infinity or NaN in one component spoils the sum, so one test covers three.
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace reef
