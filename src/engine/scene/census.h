#pragma once

// Counts of what the scene layer holds, for those who look for leaks.

namespace reef {

/// The listeners that code has added to any event, and that are still kept.
int ListenersKept();

}  // namespace reef
