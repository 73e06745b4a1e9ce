/*
 * Computes message digests through OpenSSL: Algorithm picks the method, Digest returns the raw
 * bytes or throws, and HexDigest spells them out.
 */
#include "engine/services/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace reef {
namespace {

const EVP_MD* Algorithm(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5: return EVP_md5();
        case DigestKind::Sha1: return EVP_sha1();
        case DigestKind::Sha256: return EVP_sha256();
    }
    return nullptr;
}

}  // namespace

std::string Digest(DigestKind kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, Algorithm(kind), nullptr) != 1) {
        throw std::runtime_error("The digest is not available on this system");
    }
    // Only the first size bytes are filled: 16 for Md5, 20 for Sha1 and 32 for Sha256, so
    // HexDigest returns 32, 40 or 64 characters.
    return {digest, digest + size};
}

std::string HexDigest(DigestKind kind, std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : Digest(kind, bytes)) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace reef
