/*
 * Derives the device's identifier from the first of three system files that yields a word, hashed
 * with a fixed prefix through HexDigest.
 */
#include "engine/services/device.h"

#include <fstream>

#include "engine/services/digest.h"

namespace reef {

std::string DeviceIdentifier() {
    std::string machine;
    for (const char* source : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/proc/sys/kernel/hostname"}) {
        if (machine.empty()) std::ifstream(source) >> machine;
    }
    return HexDigest(DigestKind::Sha256, "Reefspin device " + machine);
}

}  // namespace reef
