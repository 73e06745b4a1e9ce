#pragma once

#include "engine/scene/component.h"

namespace reef {

class Text;

/// The hub for news of the connection to the account server.
struct PlayerEvents {
    static inline Event<> eventConnectToServer;
};

/// Passes the news of a connection on to scene data, while it is enabled.
class PlayerServerListener : public Component {
public:
    Event<> onServerConnect;

    DESCRIBE(PlayerServerListener, FIELDS(onServerConnect))

private:
    void Created() override;
};

/// Shows the reason that comes with `GameEvents::eventUserLoginFail`.
class UserConnectionStatus : public Component {
public:
    /// Its object's own, unless set.
    Ref<Text> statusText;

    DESCRIBE(UserConnectionStatus, FIELDS(statusText))

private:
    void Created() override;
};

}  // namespace reef
