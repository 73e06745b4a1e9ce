/*
 * Threads the existing listeners on one doubly linked list, so that joining and leaving take
 * constant time and only counting walks it.
 */
#include "engine/scene/counted_listener.h"

namespace reef {

CountedListener::CountedListener(AnyRef owner) : owner(owner) {
    // `older` already holds the previous newest, from its initializer in the class, so only the
    // links towards this one are left to set.
    if (older) older->newer = this;
    newest = this;
}

CountedListener::~CountedListener() {
    if (older) older->newer = newer;
    (newer ? newer->older : newest) = older;
}

int CountedListener::CountLiving() {
    int living = 0;
    for (const CountedListener* listener = newest; listener; listener = listener->older) {
        if (listener->owner) ++living;
    }
    return living;
}

}  // namespace reef
