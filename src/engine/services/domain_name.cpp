#include "engine/services/domain_name.h"

#include <idn2.h>

namespace reef {

std::optional<std::string> DomainToAscii(const std::string& domain) {
    // The library lets empty labels through, and stops reading at a zero byte.
    const bool hasEmptyLabel = domain.empty() || domain.starts_with('.') || domain.find("..") != std::string::npos;
    if (hasEmptyLabel || domain.find('\0') != std::string::npos) return std::nullopt;

    char* mapped = nullptr;
    if (idn2_to_ascii_8z(domain.c_str(), &mapped, IDN2_NONTRANSITIONAL) != IDN2_OK) return std::nullopt;
    std::string ascii = mapped;
    idn2_free(mapped);
    return ascii;
}

}  // namespace reef
