/*
 * Returns REEFSPIN_VERSION as a view, so its text must outlive the callers' use.
 */
#include "engine/base/version.h"

namespace reef {

std::string_view ApplicationVersion() { return REEFSPIN_VERSION; }

}  // namespace reef
