#pragma once

#include <functional>
#include <memory>

namespace reef {

/// The points of a frame at which the engine's systems work, in their order.
enum class Phase {
    Input,
    Requests,
    // Scene loads; Started(); then for each physics step, PhysicsStep() and:
    Physics,
    PointerEvents,
    // Update(); delayed calls; routines.
    Tweens,
    Navigation,
    Animation,
    // LateUpdate().
    Effects,
    Audio,
    Layout,
    Drawing,
    // End-of-frame routines; destruction.
};

/// Has the world call `work` at that point of every frame, for good. A service does so in its constructor.
void OnPhase(Phase phase, std::function<void()> work);

namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

/// The world calls these in reverse order when it ends, after the last object is gone.
void AtEndOfWorld(std::function<void()> release);

}  // namespace detail

/// Makes the world's `T` (or a subclass of it) with these arguments, before anybody has asked for it.
template <class T, class Implementation = T, class... Args>
Implementation& ProvideService(Args&&... args) {
    auto* service = new Implementation(std::forward<Args>(args)...);
    detail::serviceInstance<T> = service;
    detail::AtEndOfWorld([service] {
        delete service;
        detail::serviceInstance<T> = nullptr;
    });
    return *service;
}

/// Null while nobody has asked for it or provided it.
template <class T>
T* FindService() {
    return detail::serviceInstance<T>;
}

/// The world's one `T`: made on first use, destroyed with the world. This is where state goes that would
/// otherwise be static, and how systems come to exist only in the worlds that need them.
template <class T>
T& Service() {
    T* service = FindService<T>();
    return service ? *service : ProvideService<T>();
}

}  // namespace reef
