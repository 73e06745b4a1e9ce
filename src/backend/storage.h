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

/// Ends a write because the database file at its path is no longer the one the server has open, so nothing written
/// would reach it.
class MovedStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the player is told of a record that cannot be read.
inline constexpr char kDamagedAccount[] = "The saved data of this account is damaged, and has been kept as it is";

/// Why the server's own files cannot be read or written.
enum class StorageFault {
    None,
    Full,
    ReadOnly,
    /// Written or read, the disk refuses, for a reason other than those above.
    Unwritable,
    Damaged,
    Moved,
};

/// The kind of a failure, from SQLite's result code, the system's error number or the exception's type.
StorageFault FaultOf(const std::exception& failure);
/// What the player is told of a fault; empty for `None`.
std::string StorageTrouble(StorageFault fault);
std::string StorageTrouble(const std::exception& failure);
/// Whether a database failure means that the stored data is damaged.
bool IsDamage(const std::exception& failure);

}  // namespace reef::backend
