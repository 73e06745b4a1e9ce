/*
 * Lists an obstacle that does not carve with the navigation system while it is enabled, and scales
 * its cylinder.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>

#include "engine/navigation/navigation_system.h"

namespace reef {

REGISTER(NavMeshObstacle)

float NavMeshObstacle::worldRadius() const {
    // A mirrored object has a negative scale, which must not make the radius negative.
    const Vector3 scale = glm::abs(transform().worldScale());
    return radius * std::max(scale.x, scale.z);
}

float NavMeshObstacle::worldHeight() const { return height * std::abs(transform().worldScale().y); }

void NavMeshObstacle::Enabled() {
    if (!carve) Service<NavigationSystem>().looseObstacles.push_back(this);
}

// Finds nothing to erase for one that carves.
void NavMeshObstacle::Disabled() { std::erase(Service<NavigationSystem>().looseObstacles, this); }

}  // namespace reef
