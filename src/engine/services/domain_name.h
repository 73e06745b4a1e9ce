#pragma once

#include <optional>
#include <string>

namespace reef {

/// The ASCII form of an international domain name, or nothing for a name that the mapping rejects.
std::optional<std::string> DomainToAscii(const std::string& domain);

}  // namespace reef
