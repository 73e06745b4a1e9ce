#pragma once

#include <cstddef>

namespace reef {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace reef
