#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/services/json.h"

namespace reef {

/// What the account server says about itself.
struct ValtorServerInfo {
    std::string version;
    DateTime time;
    /// Null when the server sent something else than an object.
    Json settings = Json::Object();

    void FromHashtable(const Json& table);
    /// Also says how the server's version compares with the client's.
    std::string ToString() const;
};

}  // namespace reef
