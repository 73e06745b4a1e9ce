#pragma once

#include <string>
#include <string_view>

namespace reef {

/// Two-key Triple DES in ECB mode with PKCS7 filling. Equal blocks give equal cipher blocks, so this obscures and
/// does not protect. Both throw std::invalid_argument: for a key that is not 16 bytes, or bytes that do not decrypt.
std::string TripleDesEncrypt(std::string_view key, std::string_view bytes);
std::string TripleDesDecrypt(std::string_view key, std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Throws std::invalid_argument for a text that is not standard Base64.
std::string FromBase64(std::string_view text);

}  // namespace reef
