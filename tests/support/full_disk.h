#pragma once

namespace reef {

/// Makes the disk look full to every database that opens after it, for as long as it lives and is filled: each write
/// fails as it would on a disk without space, and succeeds again once the disk is emptied.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();
    void Empty();
};

}  // namespace reef
