/*
 * Changes a character's figures through hits, costs, levels and difficulty. A hit is scaled first,
 * then shown to the actor's attackables, and then taken from health. Filling the meters copies the
 * maxima, so it has to follow any change to them.
 */
#include "game/actors/core/actor_character_data.h"

#include "engine/widgets/sprite.h"
#include "game/actors/abilities/actor_ability.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/damage_reactions.h"

namespace reef {

REGISTER(ActorCharacterData, ActorCharacterData::CharLevelUps)

void ActorCharacterData::ApplyHealth(float amount) { health = Clamp(health + amount, 0, maxHealth); }

void ActorCharacterData::ApplyEnergy(float amount) { energy = Clamp(energy + amount, 0, maxEnergy); }

void ActorCharacterData::ApplyMana(float amount) { mana = Clamp(mana + amount, 0, maxMana); }

void ActorCharacterData::TakeMana(int amount) { mana = std::max(0.0f, mana - static_cast<float>(amount)); }

void ActorCharacterData::TakeDamage(DamageInfo& damageInfo) {
    if (damageInfo.type == DamageInfo::DamageType::None) return;
    const bool isKillZone = damageInfo.type == DamageInfo::DamageType::KillZone;
    // A kill zone ignores resistance and adds the full health: 5 becomes 105 at a maximum of 100.
    // Another hit of 30 at resistance 1 becomes 15.
    damageInfo.damage = isKillZone ? damageInfo.damage + maxHealth : Ratio(damageInfo.damage, resistance + 1);

    // The index and the size read anew keep the loop valid if a reaction changes the list. Health
    // has not dropped yet when the reactions run.
    for (std::size_t i = 0; actor && i < actor->attackables.size(); ++i) {
        const Ref<I_Damagable> reaction = actor->attackables[i];
        if (reaction) Guarded(*reaction.entity(), [&] { reaction->OnAttackReceived(damageInfo); });
    }

    // A negative amount still wounds: -10 costs 10 health.
    damageInfo.damage = std::abs(damageInfo.damage);
    health -= damageInfo.damage;
}

void ActorCharacterData::ResetCharacterStats() {
    score = 0;
    extraLives = 2;
    FillMeters();
}

void ActorCharacterData::FillMeters() {
    health = maxHealth;
    energy = maxEnergy;
    mana = maxMana;
}

void ActorCharacterData::AddExtraLives(int amount) { extraLives = SaturatingAdd(extraLives, amount); }

// The lowest int has no positive counterpart, so a plain minus could overflow.
void ActorCharacterData::SubtractExtraLife(int amount) { AddExtraLives(SaturatingMultiply(amount, -1)); }

void ActorCharacterData::LevelUp() {
    if (level < 0 || level >= std::ssize(levelUps)) return;
    // `level` is the index of the next gain: at level 0 the first entry is applied and the level
    // becomes 1. The maxima grow by the gain, while the figures from defense on are replaced.
    const CharLevelUps& gain = levelUps[level++];
    maxHealth += static_cast<float>(gain.maxHealth);
    maxEnergy += static_cast<float>(gain.maxEnergy);
    maxMana += static_cast<float>(gain.maxMana);
    defense = gain.baseDefense;
    baseDamage = static_cast<float>(gain.baseDamage);
    resistance = gain.baseResistance;
    maxEncumbrance = gain.maxEncumbrance;
}

void ActorCharacterData::ApplyDifficulty(float multiplier) {
    // Cuts off fractions: 25 times 1.5 gives 37.
    for (float* maximum : {&maxHealth, &maxEnergy, &maxMana}) *maximum = std::trunc(*maximum * multiplier);
    for (float* factor : {&criticalChance, &defense, &resistance}) *factor *= multiplier;
    experience = SaturatingMultiply(experience, ToInt(multiplier));
    FillMeters();
}

}  // namespace reef
