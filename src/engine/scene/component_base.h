#pragma once

#include <array>
#include <functional>

#include "engine/scene/routine.h"
#include "engine/scene/scene_entity.h"

namespace reef {

class DataCheck;

/// The hooks for which the engine visits only the components that override them.
enum class Hook { PhysicsStep, Update, LateUpdate, TransformMoved };

/// One behaviour of an object. Include "engine/scene/component.h" to write one.
class Component : public SceneEntity {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from just before `Enabled()` to just before `Disabled()`.
    bool isActiveAndEnabled() const { return isLive; }
    std::string label() const override;

    /// Runs it at once, up to its first wait. It ends when the object is deactivated or the component
    /// destroyed, not when the component is merely disabled. On an inactive object it does not start.
    Task StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls a member function or a lambda after `delay` seconds of scaled time, even when the component
    /// is disabled or its object inactive by then.
    template <class Action>
    Task CallAfter(float delay, Action action) {
        return Schedule(delay, -1, Bind(std::move(action)));
    }
    /// The same, and then every `interval` seconds, at most once a frame.
    template <class Action>
    Task CallRepeatedly(float delay, float interval, Action action) {
        return Schedule(delay, interval > 0 ? interval : 0, Bind(std::move(action)));
    }
    void CancelAllCalls() { ++callEpoch; }

    // The hooks. Only the engine calls them; override them privately, or protected for a subclass to extend.

    /// Once, when its object is first active, enabled or not. All fields and references are set.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, at the start of the first frame in which it is enabled, before any of the three below.
    virtual void Started() {}
    virtual void PhysicsStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Disabled() {}
    /// Only after `Created()`.
    virtual void Destroyed() {}
    /// The pose in the world has changed since anybody last read it. Take note and do nothing more.
    virtual void TransformMoved() {}
    /// The object or one above it has a new parent, or the object a new layer.
    virtual void HierarchyChanged() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}
    /// Once all fields of its scene or template are read, before anything of it wakes: refuses through `check`
    /// what their types allow but it cannot use, such as a number outside what it can count.
    virtual void CheckData(const DataCheck& /*check*/) const {}

    DESCRIBE(Component, PROPERTIES(enabled, gameObject, transform), OPERATIONS(SetEnabled))

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scheduler;
    friend class Stage;
    friend class Transform;

    template <class Action>
    std::function<void()> Bind(Action action) {
        return action;
    }
    template <class Result, class Class>
    std::function<void()> Bind(Result (Class::*method)()) {
        return [self = static_cast<Class*>(this), method] { (self->*method)(); };
    }
    Task Schedule(float delay, float interval, std::function<void()> action);

    bool enabled_ = true;
    bool wasCreated = false;
    bool wasStarted = false;
    bool isLive = false;
    bool isDying = false;
    /// Where it stands in the stage's list for each hook of the frame; -1 when it does not.
    std::array<int, 3> hookSlots{-1, -1, -1};
    /// Tasks remember these, and end when they change.
    unsigned routineEpoch = 0;
    unsigned callEpoch = 0;
};

// Naming a hook through a class gives Component's own only when nothing overrides it.
#define REEF_HOOK_BIT(name) \
    (requires { requires std::is_same_v<decltype(&T::name), void (Component::*)()>; } ? 0u : 1u << int(Hook::name))

template <class T>
constexpr unsigned OverriddenHooks() {
    return REEF_HOOK_BIT(PhysicsStep) | REEF_HOOK_BIT(Update) | REEF_HOOK_BIT(LateUpdate) |
           REEF_HOOK_BIT(TransformMoved);
}

#undef REEF_HOOK_BIT

}  // namespace reef
