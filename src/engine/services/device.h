#pragma once

#include <string>

namespace reef {

/// Tells this device from others. It is a hash, and gives away nothing that another program knows the device by.
std::string DeviceIdentifier();

}  // namespace reef
