#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/services/callback.h"

namespace reef {

/// How a video ended.
enum class ShowResult { Failed, Skipped, Finished };

/// What any supplier of rewarded videos offers. A placement is a named spot of the game in which they are shown.
class Advertising {
public:
    /// With the placement, as are `videoStarted` and `videoEnded`.
    Event<const std::string&> videoReady;
    /// With a message.
    Event<const std::string&> errorOccurred;
    Event<const std::string&> videoStarted;
    Event<const std::string&, ShowResult> videoEnded;

    /// The supplier that the world was provided with, or else `LocalAdvertising`.
    static Advertising& Current();

    virtual ~Advertising() = default;

    virtual bool isSupported() const = 0;
    /// May be called more than once.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Calls back exactly once, also when nothing could be shown.
    virtual void Show(const std::string& placement, Callback<ShowResult> onResult) = 0;
};

}  // namespace reef
