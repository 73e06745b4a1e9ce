#pragma once

#include <vector>

namespace reef {

class NavMeshAgent;
class NavMeshObstacle;

/// The service that moves the enabled agents once a frame, ahead of animation.
class NavigationSystem {
public:
    std::vector<NavMeshAgent*> agents;
    /// The enabled ones that do not carve.
    std::vector<NavMeshObstacle*> looseObstacles;

    NavigationSystem();
};

}  // namespace reef
