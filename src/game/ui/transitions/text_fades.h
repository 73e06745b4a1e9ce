#pragma once

#include "engine/scene/component.h"

namespace reef {

class Text;

/// Cycles the colour of its text through a gradient.
class FadeCycleRichText : public Component {
public:
    float startDelay = 0;
    float cycleTime = 1;
    Gradient colorCycle;

    DESCRIBE(FadeCycleRichText, FIELDS(startDelay, cycleTime, colorCycle), AT_LEAST(startDelay, 0),
             AT_LEAST(cycleTime, 0))

private:
    void Created() override;
    void Started() override { StartRoutine(Cycle()); }

    Routine Cycle();

    Ref<Text> text;
};

/// Shows its text in one colour for a while, and then lets it drift toward another.
class TextColorFade : public Component {
public:
    float FadeDelay = 1;
    Color StartColor = Color::white;
    Color FadeColor{1, 0, 0.5f, 0};
    /// The share of the remaining way that it covers in a second.
    float FadeSpeed = 1;

    void ResetColor() { StartRoutine(HoldStartColor()); }

    DESCRIBE(TextColorFade, FIELDS(FadeDelay, StartColor, FadeColor, FadeSpeed), AT_LEAST(FadeDelay, 0),
             AT_LEAST(FadeSpeed, 0), STATE(doFade), OPERATIONS(ResetColor))

private:
    void Created() override;
    void Enabled() override { ResetColor(); }
    void Update() override;

    Routine HoldStartColor();

    Ref<Text> myText;
    bool doFade = false;
};

}  // namespace reef
