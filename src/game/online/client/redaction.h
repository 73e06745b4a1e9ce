#pragma once

#include <string>
#include <vector>

namespace reef {

/// A reply's text as it may be logged: asterisks stand for the value of every "GUID" and "Password", however deep
/// in JSON text it sits, and for each of the given secrets, should the server have echoed it.
std::string Redact(std::string text, const std::vector<std::string>& secrets);

}  // namespace reef
