#pragma once

#include "engine/scene/component.h"

namespace reef {

class PlayerInfo;
class PlayerManager;

/// Adds credits that were earned in the sea, as against those won on the machine.
void PayActionEarnings(PlayerInfo& player, int amount);

/// Pays the player when the actor beside it dies, whoever killed it.
class KillReward : public Component {
public:
    /// Pays when its object is destroyed instead, for whatever reason.
    bool applyOnDestroy = false;

    /// Does nothing without a player.
    void ApplyIncrease();

    DESCRIBE(KillReward, FIELDS(applyOnDestroy), OPERATIONS(ApplyIncrease))

private:
    void Created() override;
    void Destroyed() override;

    virtual void Pay(PlayerInfo& player) const = 0;

    Ref<PlayerManager> playerManager;
};

/// Pays credits.
class IncreaseCurrencyOnDeath : public KillReward {
public:
    /// Either is paid in credits.
    enum class CurrencyType { BRCredits, Other };

    CurrencyType currencyType = CurrencyType::BRCredits;
    RangedInt currencyAmount{1, 3};

    DESCRIBE(IncreaseCurrencyOnDeath, FIELDS(currencyType, currencyAmount), ORDERED(currencyAmount),
             AT_LEAST(currencyAmount, 0))

private:
    void Pay(PlayerInfo& player) const override { PayActionEarnings(player, currencyAmount.Draw()); }
};

/// Counts the kill.
class IncreaseEnemyKills : public KillReward {
public:
    DESCRIBE(IncreaseEnemyKills)

private:
    void Pay(PlayerInfo& player) const override;
};

/// Adds to the score.
class IncreasePlayerScore : public KillReward {
public:
    int scoreValue = 100;

    DESCRIBE(IncreasePlayerScore, FIELDS(scoreValue), AT_LEAST(scoreValue, 0))

private:
    void Pay(PlayerInfo& player) const override;
};

/// Another name for `IncreaseCurrencyOnDeath`.
class IncreasePlayerCurrency : public IncreaseCurrencyOnDeath {
public:
    DESCRIBE(IncreasePlayerCurrency)
};

/// Another name for `IncreaseEnemyKills`.
class IncreaseEnemyKillsOnDeath : public IncreaseEnemyKills {
public:
    DESCRIBE(IncreaseEnemyKillsOnDeath)
};

/// Another name for `IncreasePlayerScore`.
class IncreaseScoreOnDeath : public IncreasePlayerScore {
public:
    DESCRIBE(IncreaseScoreOnDeath)
};

/// Marks an object as worth points.
class IScorable : public Component {
public:
    DESCRIBE(IScorable)
};

}  // namespace reef
