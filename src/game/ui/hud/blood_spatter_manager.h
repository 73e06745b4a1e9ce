#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;
struct DamageInfo;

/// Lights one of its pictures whenever the player is hit, and lets them all fade.
class BloodSpatterManager : public Component {
public:
    /// A rate, despite its name: the share of a colour that fades in a second.
    float spatterFadeTime = 3.141597f;
    std::vector<Ref<Image>> bloodspatter;
    /// Each picture's colour at creation, made opaque.
    std::vector<Color> startColor;

    DESCRIBE(BloodSpatterManager, FIELDS(spatterFadeTime, bloodspatter), AT_LEAST(spatterFadeTime, 0),
             STATE(startColor))

private:
    void Created() override;
    void Update() override;

    void OnDamageDealt(const DamageInfo& hit);
};

}  // namespace reef
