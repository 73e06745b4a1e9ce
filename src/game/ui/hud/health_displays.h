#pragma once

#include "engine/scene/component.h"

namespace reef {

class ActorCharacterData;
class Image;
class PlayerManager;
class RawImage;
class Text;

/// Shows the player's health on the image of its object, and waits while there is no player.
class HealthDisplay : public Component {
public:
    Ref<Image> image;
    AssetRef<ActorCharacterData> pc;

    DESCRIBE(HealthDisplay, STATE(image, pc))

protected:
    HealthDisplay() = default;

    void Created() override;

    /// Health over its maximum. Nothing without a player, or without an image to show it on.
    std::optional<float> ReadHealth();

private:
    Ref<PlayerManager> playerManager;
};

/// Colours its image by the player's health.
class HealthMeterFade : public HealthDisplay {
public:
    Gradient fadeGradient;

    DESCRIBE(HealthMeterFade, FIELDS(fadeGradient))

private:
    void Created() override;
    void Update() override;
};

/// Eases the fill of its image toward the player's health.
class HealthMeterFill : public HealthDisplay {
public:
    /// Shows the fill in per cent, when set.
    Ref<Text> valueText;
    float animationSpeed = 5;
    float targetFillValue = -1;

    DESCRIBE(HealthMeterFill, FIELDS(valueText, animationSpeed), AT_LEAST(animationSpeed, 0), STATE(targetFillValue))

private:
    void Update() override;
};

/// Shows a picture the more, the emptier a health bar is.
class HealthSpatter : public Component {
public:
    Ref<RawImage> SpatterImage;
    Ref<Image> HealthValue;

    DESCRIBE(HealthSpatter, FIELDS(SpatterImage, HealthValue))

private:
    void Update() override;
};

}  // namespace reef
