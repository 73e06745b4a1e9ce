#pragma once

#include "engine/scene/component.h"

namespace reef {

/// An upright cylinder about its object's origin that agents go around.
class NavMeshObstacle : public Component {
public:
    float radius = 0.5f;
    float height = 2;
    /// For what never moves: it is cut out of the mesh when that is built, so that paths are planned around it.
    /// Agents only sidestep the others as they come to them.
    bool carve = false;

    /// With the object's scale applied.
    float worldRadius() const;
    float worldHeight() const;

    DESCRIBE(NavMeshObstacle, FIELDS(radius, height, carve), AT_LEAST(radius, 0), AT_LEAST(height, 0))

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace reef
