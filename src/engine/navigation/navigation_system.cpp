/*
 * Advances the enabled agents in the navigation phase.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace reef {

NavigationSystem::NavigationSystem() {
    OnPhase(Phase::Navigation, [this] {
        // Agents divide by the time step, so it must be above zero.
        if (Clock::deltaTime() <= 0) return;
        for (NavMeshAgent* agent : agents) agent->Advance(Clock::deltaTime());
    });
}

}  // namespace reef
