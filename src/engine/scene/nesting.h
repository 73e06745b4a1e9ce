#pragma once

namespace reef {

/// One level of work that data can make endless: a listener that raises its own event, a template that makes a
/// copy of itself when it is created. Too many levels within each other throw, long before the stack is used up.
class Nesting {
public:
    Nesting();
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    static inline int depth = 0;
    /// Until all levels have ended. Each level catches what the next throws, and would otherwise go down again.
    static inline bool hasOverflowed = false;
};

}  // namespace reef
