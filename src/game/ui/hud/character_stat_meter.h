#pragma once

#include "game/actors/core/actor_character_data.h"
#include "game/ui/hud/figure_meter.h"

namespace reef {

class Image;
class RawImage;
class Slider;

/// Shows one figure of an actor as a text and a bar. In the world it appears once the actor is hurt, and fades when
/// it dies. Without an actor at creation it disables its canvas, which on a screen is for the screen to undo.
class CharacterStatMeter : public FigureMeter {
public:
    enum class ProgressMeterType { None, Image, Slider, RawImage };

    ProgressMeterType progressMeterType = ProgressMeterType::None;
    Ref<Slider> progressMeterSlider;
    Ref<Image> progressMeterImage;
    /// Shows the ratio as its alpha.
    Ref<RawImage> rawMeterImage;
    bool autoFindPlayer = false;
    /// Off, the credits and the score are the player's own.
    bool useTarvoActor = true;
    Ref<TarvoActor> actor;
    ActorCharacterData::CharacterStats sourceStat = ActorCharacterData::CharacterStats::Armor;
    bool displayPercentage = true;
    bool displayValue = true;
    bool displayMinMaxValues = true;
    bool useTwoLines = false;
    /// The raw image shows what is missing instead.
    bool reverseEval = false;
    /// Whole bars a second.
    float meterAnimationSpeed = 3.141597f;

    CharacterStatMeter() : FigureMeter(true) {}

    void SetActor(Ref<TarvoActor> value) { actor = value; }
    void LocateActor();
    void UpdateMeters();

    DESCRIBE(CharacterStatMeter,
             FIELDS(progressMeterType, progressMeterSlider, progressMeterImage, rawMeterImage, autoFindPlayer,
                    useTarvoActor, actor, sourceStat, displayPercentage, displayValue, displayMinMaxValues, useTwoLines,
                    reverseEval, meterAnimationSpeed),
             AT_LEAST(meterAnimationSpeed, 0), OPERATIONS(SetActor, LocateActor, UpdateMeters))

private:
    struct Reading {
        double value = 0;
        double maximum = 0;

        float ratio() const { return value > 0 && maximum > 0 ? static_cast<float>(value / maximum) : 0; }
    };

    void Created() override;
    void Started() override;
    void Update() override;

    bool HasCharacter() const;
    Ref<TarvoActor> NearestActor() const;
    void FloatInWorld();
    std::optional<Reading> Read() const;
    std::optional<Reading> ReadCharacter(const ActorCharacterData& character) const;
    void WriteText(Text& label, const Reading& reading) const;
    void MoveBar(float ratio) const;
};

}  // namespace reef
