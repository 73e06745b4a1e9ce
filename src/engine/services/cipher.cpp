/*
 * Wraps OpenSSL's Triple DES and Base64 functions behind strings. Encrypting and decrypting share
 * one routine and differ by a flag. `TripleDes` and `FromBase64` allot the largest output first
 * and then cut it to the size that OpenSSL reports.
 */
#include "engine/services/cipher.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace reef {
namespace {

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kBlockBytes = 8;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string TripleDes(std::string_view key, std::string_view input, bool encrypt) {
    if (key.size() != kKeyBytes) throw std::invalid_argument("A Triple DES key has 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Encrypting adds 1 to 8 bytes of filling, so 8 bytes in give 16 out; the spare block makes
    // room for that.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, Bytes(key), nullptr, encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail) != 1) {
        throw std::invalid_argument("The key is wrong or the data is damaged");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string TripleDesEncrypt(std::string_view key, std::string_view bytes) { return TripleDes(key, bytes, true); }

std::string TripleDesDecrypt(std::string_view key, std::string_view bytes) { return TripleDes(key, bytes, false); }

std::string ToBase64(std::string_view bytes) {
    // Each group of 3 bytes, even one just begun, takes 4 characters: 4 bytes give 6 / 3 * 4 = 8.
    // The closing zero that OpenSSL writes falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    // The library takes each "=" for a zero, wherever it stands.
    const auto padding = std::ranges::count(text, '=');
    // A failed decoding gives -1, which is below any count of padding. "TQ==" decodes to 3 bytes,
    // 2 of them padding, so 1 is kept. An "=" anywhere but at the end is refused.
    if (size < padding || padding > 2 || !text.ends_with(std::string(padding, '='))) {
        throw std::invalid_argument("The text is not Base64");
    }
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace reef
