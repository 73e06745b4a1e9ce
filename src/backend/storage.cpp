/*
 * Sorts exceptions into the few kinds of storage fault that a player can be told of, and words
 * each kind. `FaultOf` picks the rule by the exception's type; what fits no rule becomes `None`,
 * whose text is empty.
 */
#include "backend/storage.h"

#include <cerrno>
#include <system_error>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace reef::backend {
namespace {

// SQLite keeps the primary code in the low byte and details above it. SQLITE_IOERR_WRITE is 778,
// or 0x30A, and the mask leaves 10, SQLITE_IOERR.
StorageFault DatabaseFault(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL: return StorageFault::Full;
        case SQLITE_READONLY: return StorageFault::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StorageFault::Damaged;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return StorageFault::Unwritable;
        default: return StorageFault::None;
    }
}

// The same number means something else in another library's category, so only the two categories
// that carry errno values are read.
StorageFault FileFault(const std::error_code& code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return StorageFault::None;
    }
    switch (code.value()) {
        case ENOSPC:
        case EDQUOT: return StorageFault::Full;
        case EROFS: return StorageFault::ReadOnly;
        case EIO:
        case EACCES:
        case EPERM: return StorageFault::Unwritable;
        default: return StorageFault::None;
    }
}

}  // namespace

// The casts need the exception as it was thrown; one copied into a base class would come out as
// `None`.
StorageFault FaultOf(const std::exception& failure) {
    if (const auto* database = dynamic_cast<const SQLite::Exception*>(&failure)) {
        return DatabaseFault(database->getErrorCode());
    }
    if (const auto* file = dynamic_cast<const std::system_error*>(&failure)) return FileFault(file->code());
    if (dynamic_cast<const MovedStore*>(&failure)) return StorageFault::Moved;
    return StorageFault::None;
}

std::string StorageTrouble(StorageFault fault) {
    switch (fault) {
        case StorageFault::None: return "";
        case StorageFault::Full: return "The disk that holds the game's data is full";
        case StorageFault::ReadOnly:
        case StorageFault::Unwritable: return "The game's data cannot be written to its disk";
        case StorageFault::Damaged: return "The game's saved data is damaged, and has been kept as it is";
        case StorageFault::Moved: return "The file that holds the game's data has been moved, deleted or replaced";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn of a kind without a text.
    return "";
}

std::string StorageTrouble(const std::exception& failure) { return StorageTrouble(FaultOf(failure)); }

// A `DamagedRecord` does not count here, since `FaultOf` gives `None` for it.
bool IsDamage(const std::exception& failure) { return FaultOf(failure) == StorageFault::Damaged; }

}  // namespace reef::backend
