#include "engine/scene/event.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/counted_listener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/members.h"
#include "engine/scene/nesting.h"

namespace reef {

struct AnyEvent::Listener : CountedListener {
    Listener(AnyRef owner, Callback callback) : CountedListener(owner), callback(std::move(callback)) {}

    Callback callback;
};

namespace {

void Run(const BoundCall& call, void* const* eventArguments) {
    Entity* target = call.findsTarget ? FindComponent(*call.targetType).entity() : call.target.entity();
    if (!target) {
        if (call.findsTarget)
            Log::Error("There is no {} on which to call {}", call.targetType->name, call.operation->name);
        return;
    }
    const FoundOperation form{call.type, call.operation};
    Guarded(*target, [&] {
        if (call.arguments.empty()) {
            form.Invoke(*target, eventArguments);
        } else {
            form.Invoke(*target, call.arguments);
        }
    });
}

}  // namespace

AnyEvent& AnyEvent::operator=(const AnyEvent& other) {
    if (this != &other) boundCalls = other.boundCalls;
    return *this;
}

void AnyEvent::Add(const Entity& owner, Callback callback) {
    using List = decltype(listeners)::element_type;
    if (!listeners) listeners = std::make_shared<List>();
    if (listeners.use_count() > 1) listeners = std::make_shared<List>(*listeners);
    // Only before the list would grow: every creature that is spawned adds to lists that are hundreds long.
    if (listeners->size() == listeners->capacity()) {
        std::erase_if(*listeners, [](const auto& listener) { return !listener->owner; });
        listeners->reserve(listeners->size() * 5 / 4 + 1);
    }
    listeners->push_back(std::make_shared<Listener>(AnyRef(&owner), std::move(callback)));
}

void AnyEvent::RemoveListeners(const Entity* owner) {
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        if (listener->owner.entity() == owner) listener->owner = {};
    }
}

void AnyEvent::RemoveAllListeners() {
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->owner = {};
    listeners.reset();
}

bool AnyEvent::HasListener(const Entity* owner) const {
    return owner && listeners &&
           std::ranges::any_of(*listeners, [owner](const auto& listener) { return listener->owner.entity() == owner; });
}

int AnyEvent::listenerCount() const {
    const auto isAlive = [](const auto& listener) { return static_cast<bool>(listener->owner); };
    return static_cast<int>((boundCalls ? std::ssize(*boundCalls) : 0) +
                            (listeners ? std::ranges::count_if(*listeners, isAlive) : 0));
}

void AnyEvent::Raise(void* const* arguments) const {
    const Nesting nesting;
    // A listener may destroy this very event, so nothing of it is touched after these two lines.
    const auto calls = boundCalls;
    const auto current = listeners;
    if (calls) {
        for (const BoundCall& call : *calls) Run(call, arguments);
    }
    if (!current) return;
    for (const auto& listener : *current) {
        if (const Entity* owner = listener->owner.entity()) Guarded(*owner, [&] { listener->callback(arguments); });
    }
}

}  // namespace reef
