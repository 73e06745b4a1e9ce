/*
 * Finds an actor, reads one figure from it, and shows that as text and as a bar. An update first
 * makes sure there is a character, then handles a meter that floats in the world, and last reads
 * and draws. A reading pairs a value with its maximum, and their ratio drives the bar and the
 * percentage. With `useTarvoActor` off, the credits and the score come from the player manager
 * instead.
 */
#include "game/ui/hud/character_stat_meter.h"

#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/player/shark/player_controller.h"

namespace reef {
namespace {

constexpr double kMostCredits = 2147483648.0;
constexpr double kPerCent = 100;

}  // namespace

REGISTER(CharacterStatMeter)

void CharacterStatMeter::LocateActor() {
    if (const Ref<PlayerController> player = autoFindPlayer ? FindComponent<PlayerController>() : nullptr) {
        // A player object without an actor keeps the one already set; the search below runs only
        // if there is none.
        if (const Ref<TarvoActor> found = player->GetComponent<TarvoActor>()) actor = found;
    }
    if (!actor) actor = NearestActor();
}

void CharacterStatMeter::UpdateMeters() {
    const std::optional<Reading> reading = Read();
    // With nothing to read, the text and the bar keep what they last showed.
    if (!reading) return;
    if (const Ref<Text> label = textField()) WriteText(*label, *reading);
    MoveBar(reading->ratio());
}

void CharacterStatMeter::Created() {
    FigureMeter::Created();
    if (canvas && useTarvoActor && !actor) canvas->SetEnabled(false);
}

void CharacterStatMeter::Started() {
    FindCamera();
    if (useTarvoActor) LocateActor();
}

void CharacterStatMeter::Update() {
    // Spends the frame on the search, so the meter is drawn from a later update on. It also guards
    // `FloatInWorld`, which reads the character unchecked.
    if (useTarvoActor && !HasCharacter()) return LocateActor();
    FindCamera();
    if (useWorldSpace && useTarvoActor) FloatInWorld();
    UpdateMeters();
}

bool CharacterStatMeter::HasCharacter() const { return actor && actor->character; }

Ref<TarvoActor> CharacterStatMeter::NearestActor() const {
    if (const Ref<TarvoActor> above = GetComponentInParent<TarvoActor>()) return above;
    if (const Ref<TarvoActor> below = GetComponentInChildren<TarvoActor>()) return below;
    const Ref<GameObject> player = FindObjectWithTag("Player");
    return player ? player->GetComponent<TarvoActor>() : nullptr;
}

void CharacterStatMeter::FloatInWorld() {
    TurnFromCamera();
    // At full health the meter is neither shown nor faded here, so healing alone does not hide it.
    if (actor->character->health >= actor->character->maxHealth) return;
    if (actor->isDead()) {
        FadeOutOnce();
    } else {
        Show();
    }
}

std::optional<CharacterStatMeter::Reading> CharacterStatMeter::Read() const {
    using enum ActorCharacterData::CharacterStats;
    if (!useTarvoActor && (sourceStat == PremiumCurrency || sourceStat == Score)) {
        if (!playerManager || !playerManager->playerInfo) return std::nullopt;
        const PlayerInfo& info = *playerManager->playerInfo;
        const double value = sourceStat == Score ? info.score : info.credits;
        // The score is its own maximum, so its bar is full above 0; credits of 1073741824 fill
        // half.
        return Reading{value, sourceStat == Score ? value : kMostCredits};
    }
    return HasCharacter() ? ReadCharacter(*actor->character) : std::nullopt;
}

std::optional<CharacterStatMeter::Reading> CharacterStatMeter::ReadCharacter(
    const ActorCharacterData& character) const {
    using enum ActorCharacterData::CharacterStats;
    const auto outOf = [](double value, double maximum) { return Reading{value, maximum}; };
    // A figure with no limit fills the bar: 7 of 7 gives 1, while 0 gives 0 because `ratio` needs
    // both numbers above 0.
    const auto unbounded = [](double value) { return Reading{value, value}; };
    switch (sourceStat) {
        case Armor: return outOf(character.armor, character.maxArmor);
        case CritChance: return outOf(character.criticalChance, kPerCent);
        // The record has no greatest multiplier, so the energy's stands in.
        case CritMultiplier: return outOf(character.criticalMultiplier, character.maxEnergy);
        case Damage: return unbounded(character.baseDamage);
        case Defense: return outOf(character.defense, kPerCent);
        case Encumbrance: return unbounded(character.encumbrance);
        case Energy: return outOf(character.energy, character.maxEnergy);
        case Experience: return unbounded(character.experience);
        case ExtraLives: return unbounded(character.extraLives);
        case Health: return outOf(character.health, character.maxHealth);
        case Level: return outOf(character.level, character.maxLevel);
        case Mana: return outOf(character.mana, character.maxMana);
        case PremiumCurrency: return outOf(character.premiumCurrency, kMostCredits);
        case Resistance: return outOf(character.resistance, kPerCent);
        case Score: return unbounded(character.score);
    }
    return std::nullopt;
}

void CharacterStatMeter::WriteText(Text& label, const Reading& reading) const {
    const auto fraction = [&] { return Format("{0:N0}/{1:N0}", reading.value, reading.maximum); };
    if (displayPercentage) {
        // 30 of 120 gives "25%", and with both options on, on one line, "25% (30/120)". A value
        // above its maximum reads over 100%.
        label.text = Format("{0:N0}%", ToInt(reading.ratio() * 100));
        if (displayMinMaxValues) label.text = Format("{0}{1}({2})", label.text, useTwoLines ? "\n\r" : " ", fraction());
    } else if (displayMinMaxValues) {
        label.text = fraction();
    } else {
        // The plain value shows only when both other forms are off.
        label.text = displayValue ? FormatNumber(reading.value, "N0") : "";
    }
}

void CharacterStatMeter::MoveBar(float ratio) const {
    // The most the bar may move in this frame: speed 2 at 0.02 s gives 0.04, so going from 0.5 to
    // 1 takes 13 frames.
    const float step = Clock::deltaTime() * meterAnimationSpeed;
    if (progressMeterType == ProgressMeterType::Image && progressMeterImage) {
        progressMeterImage->SetFillAmount(MoveTowards(progressMeterImage->fillAmount, ratio, step));
    } else if (progressMeterType == ProgressMeterType::Slider && progressMeterSlider) {
        progressMeterSlider->SetValue(MoveTowards(progressMeterSlider->value, ratio, step));
    } else if (progressMeterType == ProgressMeterType::RawImage && rawMeterImage) {
        float& alpha = rawMeterImage->color.a;
        // Reversed, a ratio of 0.3 aims at an alpha of 0.7.
        alpha = MoveTowards(alpha, reverseEval ? 1 - ratio : ratio, step);
    }
}

}  // namespace reef
