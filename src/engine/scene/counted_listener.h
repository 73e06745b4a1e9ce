#pragma once

#include "engine/scene/ref.h"

namespace reef {

/// What every listener that code adds to an event is, so that those who look for leaks can count them all.
class CountedListener {
public:
    /// Emptied when the listener is removed.
    AnyRef owner;

    explicit CountedListener(AnyRef owner);
    ~CountedListener();
    CountedListener(const CountedListener&) = delete;
    CountedListener& operator=(const CountedListener&) = delete;

    /// Of all events together: the listeners whose owners still live.
    static int CountLiving();

private:
    static inline CountedListener* newest = nullptr;

    CountedListener* older = newest;
    CountedListener* newer = nullptr;
};

}  // namespace reef
