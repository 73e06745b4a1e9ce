#pragma once

#include <string>

namespace reef {

/// Opens addresses in the player's web browser: `Service<Browser>()`.
class Browser {
public:
    /// Only http and https addresses; anything else is logged and gives false. A deterministic world starts no
    /// other program, and only takes note.
    bool Open(const std::string& url);

    const std::string& lastOpened() const { return lastOpened_; }

private:
    std::string lastOpened_;
};

}  // namespace reef
