/*
 * Puts a shim in front of SQLite's default VFS. Open lets the system open the file, then swaps the
 * file's method table for a copy whose Write and Truncate return SQLITE_FULL while a flag is set.
 * The flag and the tables are shared by the whole process, and the shim stays registered after a
 * FullDisk is gone; its destructor only clears the flag.
 */
#include "support/full_disk.h"

#include <atomic>
#include <map>
#include <mutex>

#include <sqlite3.h>

namespace reef {
namespace {

std::atomic<bool> isFull = false;

/// The system's file methods, and a copy of each set of them whose writes can fail.
struct Methods {
    std::mutex mutex;
    // A std::map does not move its entries, so the addresses given to open files stay valid when
    // another set is added.
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> shimOf;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> realOf;
};

Methods& TheMethods() {
    static Methods methods;
    return methods;
}

const sqlite3_io_methods* RealMethods(sqlite3_file* file) {
    const std::scoped_lock lock(TheMethods().mutex);
    // The lock covers the lookup alone and is released before the real method runs.
    return TheMethods().realOf.at(file->pMethods);
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return isFull ? SQLITE_FULL : RealMethods(file)->xWrite(file, bytes, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return isFull ? SQLITE_FULL : RealMethods(file)->xTruncate(file, size);
}

sqlite3_vfs realVfs;
sqlite3_vfs shimVfs;

// The file keeps the system's own state: only its table of methods is swapped for one that can fail.
int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = realVfs.xOpen(&realVfs, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods) return result;
    Methods& methods = TheMethods();
    const std::scoped_lock lock(methods.mutex);
    const sqlite3_io_methods* real = file->pMethods;
    auto [shim, isNew] = methods.shimOf.try_emplace(real, *real);
    if (isNew) {
        shim->second.xWrite = Write;
        shim->second.xTruncate = Truncate;
        methods.realOf[&shim->second] = real;
    }
    file->pMethods = &shim->second;
    return result;
}

}  // namespace

FullDisk::FullDisk() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Copied before the shim becomes the default: afterwards this lookup would find the shim,
        // and Open would call itself.
        realVfs = *sqlite3_vfs_find(nullptr);
        shimVfs = realVfs;
        shimVfs.zName = "full-disk-shim";
        shimVfs.xOpen = Open;
        sqlite3_vfs_register(&shimVfs, /*makeDflt=*/1);
    });
}

FullDisk::~FullDisk() { Empty(); }

void FullDisk::Fill() { isFull = true; }

void FullDisk::Empty() { isFull = false; }

}  // namespace reef
