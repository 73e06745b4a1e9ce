#pragma once

#include "engine/base/random.h"

namespace reef {

/// A point of the box that reaches this far from the origin along each axis, each as likely as the others.
inline Vector3 DrawWithin(Vector3 extents) {
    // Braces, because they fix the order of the draws.
    return Vector3{Random::Range(-extents.x, extents.x), Random::Range(-extents.y, extents.y),
                   Random::Range(-extents.z, extents.z)};
}

}  // namespace reef
