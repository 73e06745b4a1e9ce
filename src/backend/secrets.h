#pragma once

#include <string>
#include <string_view>

namespace reef::backend {

/// 256 bits from the system's secure source, in hexadecimal.
std::string RandomToken();
/// Eight capitals and digits that are hard to mistake for each other, for a person to type.
std::string RandomCode();

/// What a client sends in place of a password.
std::string PasswordDigest(std::string_view password);
std::string Signature(const std::string& time, const std::string& token, const std::string& key);

/// A salted Argon2id hash, with its parameters, to store in place of a password digest.
std::string HashForStorage(std::string_view digest);
bool MatchesStoredHash(std::string_view digest, const std::string& hash);

/// Compares in a time that does not tell how much of a guess was right.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace reef::backend
