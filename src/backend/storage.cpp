#include "backend/storage.h"

#include <cerrno>
#include <system_error>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace reef::backend {
namespace {

constexpr char kDiskFull[] = "The disk that holds the game's data is full";
constexpr char kDamaged[] = "The game's saved data is damaged, and has been kept as it is";
constexpr char kUnwritable[] = "The game's data cannot be written to its disk";

std::string DatabaseTrouble(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL: return kDiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return kDamaged;
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return kUnwritable;
        default: return "";
    }
}

std::string FileTrouble(const std::error_code& code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category()) return "";
    switch (code.value()) {
        case ENOSPC:
        case EDQUOT: return kDiskFull;
        case EIO:
        case EROFS:
        case EACCES:
        case EPERM: return kUnwritable;
        default: return "";
    }
}

}  // namespace

std::string StorageTrouble(const std::exception& failure) {
    if (const auto* database = dynamic_cast<const SQLite::Exception*>(&failure)) {
        return DatabaseTrouble(database->getErrorCode());
    }
    if (const auto* file = dynamic_cast<const std::system_error*>(&failure)) return FileTrouble(file->code());
    return "";
}

bool IsDamage(const std::exception& failure) { return StorageTrouble(failure) == kDamaged; }

}  // namespace reef::backend
