#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;
class PlayerManager;

/// The forerunner of `PlayerInfo`: keeps a few values in the account's custom data, under keys of its own but for
/// the credits, and the aim's sensitivity on the device.
class PersistantValues : public Component {
public:
    bool DoSlotsStart = false;
    bool HasPlayedOnce = false;
    int PlayerAccountBalance = 0;
    int ActiveLines = 15;
    int BetPerLine = 10;
    int CurrentPlayRound = 1;
    bool ShowBloodSpray = true;
    bool ShowScreenSpatter = true;
    /// -1 until it is loaded.
    int AimSensitivity = -1;
    Ref<GameObject> playerObject;

    void LoadPlayerPrefs();
    void SavePlayerPrefs();
    /// Of the whole game, not only its own.
    void DeletePlayerPrefs();
    // Both do nothing while the local user has no name.
    void GetAccountData();
    /// Also has the `SocialManager` on its object post the balance as a score.
    void SaveAccountData();

    DESCRIBE(PersistantValues,
             FIELDS(DoSlotsStart, HasPlayedOnce, PlayerAccountBalance, ActiveLines, BetPerLine, CurrentPlayRound,
                    ShowBloodSpray, ShowScreenSpatter, AimSensitivity, playerObject),
             OPERATIONS(LoadPlayerPrefs, SavePlayerPrefs, DeletePlayerPrefs, GetAccountData, SaveAccountData))

private:
    void Created() override;
    void Started() override { LoadPlayerPrefs(); }
    void Update() override;

    Ref<GameManager> gameManager;
    Ref<PlayerManager> playerManager;
};

}  // namespace reef
