#pragma once

#include <string>
#include <string_view>

namespace reef {

enum class DigestKind { Md5, Sha1, Sha256 };

/// The raw bytes of a digest.
std::string Digest(DigestKind kind, std::string_view bytes);
/// A digest in lower-case hexadecimal, two digits a byte.
std::string HexDigest(DigestKind kind, std::string_view bytes);

}  // namespace reef
