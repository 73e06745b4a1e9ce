#pragma once

namespace reef {

/// Tells the `ValtorManager` on the same object which of its two servers this build belongs to.
class ReleaseInfo {
public:
    virtual ~ReleaseInfo() = default;

    /// Whether the version in production has become known; the manager does not connect before.
    virtual bool knowsProductionVersion() const = 0;
    /// Whether this build is newer than the one in production.
    virtual bool isBeta() const = 0;
};

}  // namespace reef
