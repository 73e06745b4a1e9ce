/*
 * Encrypts a text with Triple DES and wraps the result in Base64, and decrypts by undoing the two
 * steps in reverse order. MD5 serves only to turn the pass phrase into the cipher key, whatever
 * the method names suggest.
 */
#include "game/core/data/crypto.h"

#include "engine/scene/service.h"
#include "engine/services/cipher.h"
#include "engine/services/digest.h"
#include "engine/services/settings.h"

namespace reef {
namespace {

// Both directions derive the key here on each call, so a text encrypted before a change of the
// pass phrase cannot be decrypted after it.
std::string CipherKey() { return Digest(DigestKind::Md5, Crypto::key()); }

}  // namespace

const std::string& Crypto::key() { return Service<Settings>().crypto.passPhrase; }

std::string Crypto::MD5Encrypt(std::string_view text) { return ToBase64(TripleDesEncrypt(CipherKey(), text)); }

std::string Crypto::MD5Decrypt(std::string_view cipher) { return TripleDesDecrypt(CipherKey(), FromBase64(cipher)); }

void Crypto::Main(std::istream& in, std::ostream& out) {
    const std::string text = "This is a test string";
    const std::string cipher = MD5Encrypt(text);
    out << text << '\n' << cipher << '\n' << MD5Decrypt(cipher) << std::endl;
    in.get();
}

}  // namespace reef
