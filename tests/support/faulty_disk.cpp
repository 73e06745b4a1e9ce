#include "support/faulty_disk.h"

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

#include <sqlite3.h>

namespace reef {
namespace {

std::atomic<bool> isFull = false;
std::atomic<bool> isReadOnly = false;
/// Set only while no database is open, so that no lock guards it.
std::string protectedFile;

/// The system's file methods, and a copy of each set of them whose writes can fail.
struct Methods {
    std::mutex mutex;
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> shimOf;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> realOf;
};

Methods& TheMethods() {
    static Methods methods;
    return methods;
}

const sqlite3_io_methods* RealMethods(sqlite3_file* file) {
    const std::scoped_lock lock(TheMethods().mutex);
    return TheMethods().realOf.at(file->pMethods);
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return isFull ? SQLITE_FULL : RealMethods(file)->xWrite(file, bytes, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return isFull ? SQLITE_FULL : RealMethods(file)->xTruncate(file, size);
}

// The shared memory beside the database is a file too: growing it needs room, and making it needs a writable disk.
int MapShared(sqlite3_file* file, int region, int size, int mayGrow, void volatile** memory) {
    if (isReadOnly) {
        errno = EROFS;
        return SQLITE_CANTOPEN;
    }
    if (isFull && mayGrow) return SQLITE_FULL;
    return RealMethods(file)->xShmMap(file, region, size, mayGrow, memory);
}

sqlite3_vfs realVfs;
sqlite3_vfs shimVfs;

bool Exists(const char* name) {
    int exists = 0;
    return name && realVfs.xAccess(&realVfs, name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists;
}

// The file keeps the system's own state: only its table of methods is swapped for one that can fail.
int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const bool isProtected = name && !protectedFile.empty() && protectedFile == name;
    if ((isReadOnly || isProtected) && (flags & SQLITE_OPEN_READWRITE)) {
        if (!Exists(name)) {
            errno = EROFS;
            return SQLITE_CANTOPEN;
        }
        // What the system's own method does when the disk or the file's permissions refuse writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int result = realVfs.xOpen(&realVfs, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods) return result;
    Methods& methods = TheMethods();
    const std::scoped_lock lock(methods.mutex);
    const sqlite3_io_methods* real = file->pMethods;
    auto [shim, isNew] = methods.shimOf.try_emplace(real, *real);
    if (isNew) {
        shim->second.xWrite = Write;
        shim->second.xTruncate = Truncate;
        if (real->iVersion >= 2 && real->xShmMap) shim->second.xShmMap = MapShared;
        methods.realOf[&shim->second] = real;
    }
    file->pMethods = &shim->second;
    return result;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        realVfs = *sqlite3_vfs_find(nullptr);
        shimVfs = realVfs;
        shimVfs.zName = "faulty-disk-shim";
        shimVfs.xOpen = Open;
        sqlite3_vfs_register(&shimVfs, /*makeDflt=*/1);
    });
}

FaultyDisk::~FaultyDisk() {
    Empty();
    MakeWritable();
    protectedFile.clear();
}

void FaultyDisk::Fill() { isFull = true; }

void FaultyDisk::Empty() { isFull = false; }

void FaultyDisk::MakeReadOnly() { isReadOnly = true; }

void FaultyDisk::MakeWritable() { isReadOnly = false; }

void FaultyDisk::Protect(const std::filesystem::path& file) {
    protectedFile = std::filesystem::absolute(file).string();
}

}  // namespace reef
