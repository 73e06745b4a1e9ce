#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace reef {

class ActorAbility;
class Sprite;
class TarvoActor;
struct DamageInfo;

/// The figures of a kind of character. Each actor works on a copy of its own.
class ActorCharacterData : public Asset {
public:
    /// What reaching the next level brings.
    struct CharLevelUps {
        int maxHealth = -1;
        int maxEnergy = -1;
        int maxMana = -1;
        int maxWealth = -1;
        int baseDamage = -1;
        float baseDefense = -1;
        float baseResistance = -1;
        float maxEncumbrance = -1;
        int additionalLives = -1;
        std::vector<AssetRef<ActorAbility>> newAbilities;

        DESCRIBE(CharLevelUps, FIELDS(maxHealth, maxEnergy, maxMana, maxWealth, baseDamage, baseDefense, baseResistance,
                                      maxEncumbrance, additionalLives, newAbilities))
    };

    /// The figures that a meter can show.
    enum class CharacterStats {
        Armor,
        CritChance,
        CritMultiplier,
        Damage,
        Defense,
        Encumbrance,
        Energy,
        Experience,
        ExtraLives,
        Health,
        Level,
        Mana,
        PremiumCurrency,
        Resistance,
        Score,
    };

    bool saveLocalDataOnClose = false;
    AssetRef<Sprite> avatarImage;
    float strength = 0;
    float maxStrength = 0;
    float intelligence = 0;
    float maxIntelligence = 0;
    float agility = 0;
    float maxAgility = 0;
    int level = 0;
    int maxLevel = 0;
    /// The score that the player gets for killing it.
    int experience = -1;
    int score = 0;
    int extraLives = 2;
    float health = 0;
    float maxHealth = 0;
    float shield = 0;
    float maxShield = 0;
    float energy = 0;
    float maxEnergy = 0;
    float mana = 0;
    float maxMana = 0;
    float baseDamage = 0;
    float armor = 0;
    float maxArmor = 0;
    float criticalChance = 0;
    float criticalMultiplier = 0;
    /// The chance that an ability misses it.
    float defense = 0;
    /// Damage is divided by one more than this.
    float resistance = 0;
    float maxEncumbrance = 0;
    float encumbrance = 0;
    /// The credits that it carries.
    int premiumCurrency = 0;
    std::string serializedInventory;
    std::vector<CharLevelUps> levelUps;
    bool hasSeenHowToPlay = false;
    Ref<TarvoActor> actor;

    /// Each adds an amount, which may be negative, and keeps the sum between 0 and the maximum.
    void ApplyHealth(float amount);
    void ApplyEnergy(float amount);
    void ApplyMana(float amount);
    void TakeMana(int amount);
    /// Leaves in the hit the damage that was done. Health may fall below 0.
    void TakeDamage(DamageInfo& damageInfo);

    void ResetCharacterStats();
    /// Health, energy and mana.
    void FillMeters();
    void AddExtraLives(int amount);
    void SubtractExtraLife(int amount);
    void SaveCharacterData() { saveLocalDataOnClose = true; }
    /// Does nothing past the last entry of `levelUps`.
    void LevelUp();
    /// Scales a creature's strength and worth, and fills its meters.
    void ApplyDifficulty(float multiplier);

    DESCRIBE(ActorCharacterData,
             FIELDS(avatarImage, strength, maxStrength, intelligence, maxIntelligence, agility, maxAgility, level,
                    maxLevel, experience, score, extraLives, health, maxHealth, shield, maxShield, energy, maxEnergy,
                    mana, maxMana, baseDamage, armor, maxArmor, criticalChance, criticalMultiplier, defense, resistance,
                    maxEncumbrance, encumbrance, premiumCurrency, serializedInventory, levelUps, hasSeenHowToPlay),
             AT_LEAST(maxEnergy, 0), AT_LEAST(maxMana, 0), BETWEEN(criticalChance, 0, 1), BETWEEN(defense, 0, 1),
             AT_LEAST(resistance, 0), AT_LEAST(maxHealth, 0), STATE(saveLocalDataOnClose, actor),
             AT_LEAST(experience, -1), AT_LEAST(score, 0), AT_LEAST(premiumCurrency, 0), AT_LEAST(level, 0),
             AT_LEAST(health, 0), AT_LEAST(energy, 0), AT_LEAST(mana, 0), AT_LEAST(criticalMultiplier, 0),
             NOT_ABOVE(health, maxHealth), NOT_ABOVE(energy, maxEnergy), NOT_ABOVE(mana, maxMana))
};

}  // namespace reef
