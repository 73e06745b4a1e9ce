/*
 * Holds the application's version as text known at compile time.
 */
#pragma once

#include <string_view>

namespace reef {

inline constexpr std::string_view kApplicationVersion = "1.0.0";

}  // namespace reef
