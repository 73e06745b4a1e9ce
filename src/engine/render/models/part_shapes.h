#pragma once

#include "engine/render/models/model.h"

namespace reef {

constexpr bool HasPoints(PartShape shape) {
    return shape == PartShape::Body || shape == PartShape::Fin || shape == PartShape::Tube;
}

inline bool IsSheet(const ModelPart& part) { return part.sides == 2; }

/// The painted shape of a part, before it is placed, and without normals.
Mesh BuildShape(const ModelPart& part, Detail detail);

}  // namespace reef
