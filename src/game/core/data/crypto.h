#pragma once

#include <iostream>
#include <string>
#include <string_view>

namespace reef {

/// Obscures a text with the pass phrase of the settings. Equal texts give equal results, so it keeps no secret.
struct Crypto {
    static const std::string& key();

    /// Gives Base64.
    static std::string MD5Encrypt(std::string_view text);
    /// Throws std::invalid_argument for malformed Base64 or a wrong key.
    static std::string MD5Decrypt(std::string_view cipher);

    /// A demonstration for the console; it ends at the next key.
    static void Main(std::istream& in = std::cin, std::ostream& out = std::cout);
};

}  // namespace reef
