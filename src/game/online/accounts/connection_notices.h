#pragma once

#include "engine/scene/component.h"

namespace reef {

class PlayerInfo;
class Text;

/// Tells the player, while it lasts, that the account's saves are failing and why, and then once that they work
/// again. A lost sign-in has its own notice, so this one keeps out of its way.
class SaveNotice : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> message;
    /// Real seconds for which the news of a working save stays.
    float secondsShownOnceSaved = 5;

    DESCRIBE(SaveNotice, FIELDS(panel, message, secondsShownOnceSaved), AT_LEAST(secondsShownOnceSaved, 0))

private:
    void Created() override;
    void Update() override;

    void OnSaveEnded(bool success, const std::string& error);
    /// In the language of the moment.
    void Show();
    Routine HideLater();

    Ref<PlayerInfo> playerInfo;
    bool isFailing = false;
    /// Of the last failure.
    std::string reason;
    Task hiding;
};

/// Turns the "looking for the server" label on its object into news that the server did not answer, once the
/// client has given up asking for its information.
class ServerSearchNotice : public Component {
public:
    std::string unansweredTerm = "signIn_serverUnreachable";

    DESCRIBE(ServerSearchNotice, FIELDS(unansweredTerm))

private:
    void Update() override;
};

}  // namespace reef
