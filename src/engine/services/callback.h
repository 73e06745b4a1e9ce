#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/guard.h"

namespace reef {

/// What to call when outside work ends. Like a listener it belongs to an owner, and is dropped with it:
/// `{this, &Screen::OnLoaded}` or `{this, [this](bool success) { ... }}`; `{}` for none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, std::invocable<Args...> Function>
    Callback(Owner* owner, Function function) : owner(AnyRef(owner)), function(std::move(function)) {}

    template <class Owner, class Class, class... Parameters>
    requires std::invocable<void (*)(Parameters...), Args...> Callback(Owner* owner,
                                                                       void (Class::*method)(Parameters...))
        : Callback(owner, std::bind_front(method, owner)) {}

    /// For a function that keeps alive all that it uses.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return function != nullptr; }

    /// What an owner's function throws is logged with the owner's name.
    void operator()(Args... args) const {
        if (!function) return;
        if (!owner) return function(args...);
        if (const Entity* entity = owner->entity()) Guarded(*entity, [&] { function(args...); });
    }

private:
    std::optional<AnyRef> owner;
    std::function<void(Args...)> function;
};

}  // namespace reef
