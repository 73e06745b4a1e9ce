#include "backend/secrets.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <argon2.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "rules/password.h"

namespace reef::backend {
namespace {

// Of the equally strong settings that OWASP lists, the one with the least memory: the game shares this process.
constexpr std::uint32_t kArgonPasses = 5;
constexpr std::uint32_t kArgonKibibytes = 7 * 1024;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

template <std::size_t Count>
std::array<unsigned char, Count> RandomBytes() {
    std::array<unsigned char, Count> bytes;
    if (RAND_bytes(bytes.data(), Count) != 1) throw std::runtime_error("no secure random numbers are available");
    return bytes;
}

std::string HexDigest(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("a digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string RandomToken() { return fmt::format("{:02x}", fmt::join(RandomBytes<32>(), "")); }

std::string RandomCode() {
    constexpr std::string_view kSymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    static_assert(256 % kSymbols.size() == 0, "every symbol must be equally likely");
    std::string code;
    for (const unsigned char byte : RandomBytes<8>()) code += kSymbols[byte % kSymbols.size()];
    return code;
}

std::string PasswordDigest(std::string_view password) {
    const std::string ascii = DigestedText(password);
    return ascii.empty() ? "" : HexDigest(ascii, EVP_md5());
}

std::string Signature(const std::string& time, const std::string& token, const std::string& key) {
    return HexDigest(time + token + key, EVP_sha1());
}

std::string HashForStorage(std::string_view digest) {
    const auto salt = RandomBytes<kSaltBytes>();
    std::string hash(argon2_encodedlen(kArgonPasses, kArgonKibibytes, 1, kSaltBytes, kHashBytes, Argon2_id), '\0');
    const int result = argon2id_hash_encoded(kArgonPasses, kArgonKibibytes, 1, digest.data(), digest.size(),
                                             salt.data(), salt.size(), kHashBytes, hash.data(), hash.size());
    if (result != ARGON2_OK) throw std::runtime_error(argon2_error_message(result));
    hash.resize(hash.find('\0'));
    return hash;
}

bool MatchesStoredHash(std::string_view digest, const std::string& hash) {
    return argon2id_verify(hash.c_str(), digest.data(), digest.size()) == ARGON2_OK;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace reef::backend
