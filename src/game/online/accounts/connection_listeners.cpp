/*
 * Both components subscribe once, at creation, to shared events: one passes a server connection on
 * to its own event, the other shows why a login failed.
 */
#include "game/online/accounts/connection_listeners.h"

#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(PlayerServerListener, UserConnectionStatus)

void PlayerServerListener::Created() {
    PlayerEvents::eventConnectToServer.AddListener(this, [this] {
        // The subscription outlasts a disabling, so the state is checked at each event.
        if (enabled()) onServerConnect.Invoke();
    });
}

void UserConnectionStatus::Created() {
    if (!statusText) statusText = GetComponent<Text>();
    GameEvents::eventUserLoginFail.AddListener(
        this, [this](const std::string& reason) { ShowLiterally(statusText, reason); });
}

}  // namespace reef
