#pragma once

#include "engine/scene/component.h"

namespace reef {

class Sprite;
class UserManager;

/// Hands the account screens the list of the screen that it is on, and empties that whenever the screen opens.
class LeaderboardFields : public Component {
public:
    Ref<GameObject> leaderboardEntryContainer;
    Ref<GameObject> leaderboardEntryStamp;
    AssetRef<Sprite> firstPlaceIcon;
    AssetRef<Sprite> secondPlaceIcon;
    AssetRef<Sprite> thirdPlaceIcon;
    bool loadLeadersOnEnable = false;
    /// Optional labels, for while the scores are on their way and for when there are none.
    Ref<GameObject> loadingText;
    Ref<GameObject> emptyText;

    DESCRIBE(LeaderboardFields, FIELDS(leaderboardEntryContainer, leaderboardEntryStamp, firstPlaceIcon,
                                       secondPlaceIcon, thirdPlaceIcon, loadLeadersOnEnable, loadingText, emptyText))

private:
    void Created() override;
    void Enabled() override;

    void HandOver();
    void OnLoaded();

    Ref<UserManager> userManager;
};

/// Has the button on its object load the leaderboard.
class LeaderboardButton : public Component {
public:
    /// In real seconds.
    float loadDelay = 2;

    DESCRIBE(LeaderboardButton, FIELDS(loadDelay), AT_LEAST(loadDelay, 0))

private:
    void Created() override;
};

/// Posts the round's score, for a button to call.
class SaveLeaderboardScore : public Component {
public:
    void SaveScore();

    DESCRIBE(SaveLeaderboardScore, OPERATIONS(SaveScore))
};

}  // namespace reef
