#pragma once

#include <filesystem>

namespace reef {

/// Makes the disk look full or read-only to every database that opens after it, for as long as it lives: each write
/// fails as it would on such a disk, and succeeds again once the disk is emptied or made writable.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Fill();
    void Empty();
    /// As when the system remounts the disk read-only: files open only for reading, and none can be made.
    void MakeReadOnly();
    void MakeWritable();
    /// As when the file's permissions forbid writing, which privilege would otherwise overrule: it opens only for
    /// reading.
    void Protect(const std::filesystem::path& file);
};

}  // namespace reef
