#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace reef {

/// A listener written in data: an operation, its target and its arguments.
struct BoundCall {
    /// The type that lists the operation.
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    /// Unless `findsTarget`: then the first active component of `targetType` is looked up at each call.
    AnyRef target;
    bool findsTarget = false;
    const TypeInfo* targetType = nullptr;
    /// Without any, an operation that has parameters gets the arguments of the event.
    std::vector<Value> arguments;
};

/// An `Event` with any arguments.
class AnyEvent {
public:
    AnyEvent() = default;
    /// A copy takes the listeners written in data, not those that code has added.
    AnyEvent(const AnyEvent& other) : boundCalls(other.boundCalls) {}
    AnyEvent& operator=(const AnyEvent& other);
    AnyEvent(AnyEvent&&) noexcept = default;
    AnyEvent& operator=(AnyEvent&&) noexcept = default;

    /// Removes all that `owner` has added. One removed during a raise is not called any more.
    void RemoveListeners(const Entity* owner);
    void RemoveAllListeners();
    bool HasListener(const Entity* owner) const;
    /// Of those whose owners still live.
    int listenerCount() const;

    /// Called before those that code has added.
    std::shared_ptr<const std::vector<BoundCall>> boundCalls;

protected:
    using Callback = std::function<void(void* const* arguments)>;

    void Add(const Entity& owner, Callback callback);
    void Raise(void* const* arguments) const;

private:
    struct Listener;
    /// Replaced, not changed, while a raise walks it.
    std::shared_ptr<std::vector<std::shared_ptr<Listener>>> listeners;
};

/// Calls its listeners at once, in the order in which they were added. They may add, remove and raise
/// while being called; what one throws is logged, and the rest still run. A listener ends with its owner.
/// Pass objects as `Ref<T>`, and large records as `const T&` (or `T&`, for listeners to change).
template <class... Args>
class Event : public AnyEvent {
public:
    /// `AddListener(this, &Door::Open)` or `AddListener(this, [this](int n) { ... })`. A listener that has no
    /// use for the arguments may take none.
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        Add(*owner, [owner, listener = std::move(listener)](void* const* arguments) mutable {
            if constexpr (std::is_member_function_pointer_v<Listener>) {
                Call(listener, arguments, std::index_sequence_for<Args...>(), owner);
            } else {
                (void)owner;
                Call(listener, arguments, std::index_sequence_for<Args...>());
            }
        });
    }

    void Invoke(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        Raise(arguments);
    }

private:
    template <class Listener, std::size_t... Index, class... Self>
    static void Call(Listener& listener, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>,
                     Self... self) {
        if constexpr (std::is_invocable_v<Listener&, Self..., Args&...>) {
            std::invoke(listener, self..., *static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        } else {
            std::invoke(listener, self...);
        }
    }
};

}  // namespace reef
