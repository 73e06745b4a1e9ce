#pragma once

#include "engine/scene/component.h"

namespace reef {

class BlinkComponent;
class Image;
class SimpleCountdownTimer;
class Text;

/// Shows a countdown as a text and a gauge, whose colours follow the share of the time that is left.
class GameTimeWatcher : public Component {
public:
    /// That of its own object, unless set.
    Ref<SimpleCountdownTimer> targetTimer;
    Ref<Text> gaugeText;
    std::string timeFormat = "{0:0}:{1:00}.{2:0}";
    /// Below this share, everything under it that can blink does.
    float warningFlashThreshold = 0.25f;
    Gradient textGradient;
    bool gaugeTextUsesGradient = false;
    std::vector<Ref<Text>> otherTexts;
    Ref<Image> timeGauge;
    Gradient gaugeGradient;
    float responseSpeed = 2;
    /// Clearing it ends the watch for good.
    bool watchTimer = true;
    std::vector<Ref<BlinkComponent>> blinks;

    DESCRIBE(GameTimeWatcher,
             FIELDS(targetTimer, gaugeText, timeFormat, warningFlashThreshold, textGradient, gaugeTextUsesGradient,
                    otherTexts, timeGauge, gaugeGradient, responseSpeed, watchTimer),
             BETWEEN(warningFlashThreshold, 0, 1), AT_LEAST(responseSpeed, 0), STATE(blinks))

private:
    void Started() override;

    Routine Watch();
    void ShowTime(float share) const;
    void MoveGauge(float share) const;
    void SetBlinking(bool blinking) const;
};

}  // namespace reef
