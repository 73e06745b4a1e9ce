/*
 * Connects a component to the services that run it: the stage hears when its enabled state
 * changes, and the scheduler takes its routines and delayed calls.
 */
#include "engine/scene/component_base.h"

#include <fmt/core.h>

#include "engine/scene/scheduler.h"
#include "engine/scene/service.h"
#include "engine/scene/stage.h"

namespace reef {

REGISTER(Component)

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes, and setting the value it already has does not reach
    // the stage.
    if (std::exchange(enabled_, enabled) != enabled && wasCreated) Service<Stage>().Refresh(*this);
}

std::string Component::label() const { return fmt::format("{} of {}", typeInfo().name, gameObject().label()); }

Task Component::StartRoutine(Routine routine) {
    // The caller gets an empty task, and the routine never reaches the scheduler.
    if (isDying || !gameObject().activeInHierarchy()) return {};
    return Service<Scheduler>().Start(*this, std::move(routine));
}

Task Component::Schedule(float delay, float interval, std::function<void()> action) {
    return Service<Scheduler>().Schedule(*this, delay, interval, std::move(action));
}

}  // namespace reef
