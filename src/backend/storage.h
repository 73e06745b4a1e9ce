#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace reef::backend {

/// Ends a request because a stored record cannot be read. The player is told that it is damaged; the text, which
/// names the record, is for the server's log.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the player is told of a record that cannot be read.
inline constexpr char kDamagedAccount[] = "The saved data of this account is damaged, and has been kept as it is";

/// What the player is told when the server's own files cannot be read or written, as on a full disk. Empty when the
/// failure is of another kind.
std::string StorageTrouble(const std::exception& failure);
/// Whether a database failure means that the stored data is damaged.
bool IsDamage(const std::exception& failure);

}  // namespace reef::backend
