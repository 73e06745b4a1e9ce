#pragma once

#include <string>
#include <string_view>

namespace reef {

/// In characters. Registration, the reset and the account screen all ask for this many.
inline constexpr unsigned kMinPasswordLength = 4;

/// Why a form cannot set this password, in the player's language; empty when it can. A password must be long enough,
/// hold only what its digest keeps, and be more than question marks, as the server asks.
std::string PasswordFault(std::string_view password, unsigned minLength = kMinPasswordLength);

}  // namespace reef
