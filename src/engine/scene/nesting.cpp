/*
 * Counts open levels and throws beyond 64.
 */
#include "engine/scene/nesting.h"

#include <stdexcept>

namespace reef {

Nesting::Nesting() {
    constexpr int kDeepestNesting = 64;
    hasOverflowed |= depth == kDeepestNesting;
    if (hasOverflowed) throw std::runtime_error("listeners or copies set each other off without end");
    // Reached only without a throw, since a constructor that throws gets no destructor call to
    // undo the count.
    ++depth;
}

Nesting::~Nesting() {
    if (--depth == 0) hasOverflowed = false;
}

}  // namespace reef
