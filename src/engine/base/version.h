#pragma once

#include <string_view>

namespace reef {

/// Such as "1.0.0".
std::string_view ApplicationVersion();

}  // namespace reef
