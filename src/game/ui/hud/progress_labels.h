#pragma once

#include "engine/scene/component.h"

// What follows a bar: its figure in per cent, and the hiding of an empty fill.

namespace reef {

class Image;
class Slider;
class Text;

/// Shows the fill of an image in per cent, rounded.
class ProgressMeter : public Component {
public:
    Ref<Image> MeterImage;
    Ref<Text> MeterLabel;
    /// While these two are equal, the label stands still.
    float previousValue = -1;
    float currentValue = 0;

    DESCRIBE(ProgressMeter, FIELDS(MeterImage, MeterLabel, previousValue, currentValue))

private:
    void Update() override;
};

/// Hides the fill of the slider of its object while that stands at 0.
class ProgressSlider : public Component {
public:
    Ref<Image> sliderFill;
    Ref<Slider> slider;

    DESCRIBE(ProgressSlider, FIELDS(sliderFill), STATE(slider))

private:
    void Enabled() override;
    void Update() override;
};

/// Shows the fill of an image in per cent, with all its decimals, on the label of its object.
class ValueToPercent : public Component {
public:
    Ref<Text> m_ProgressText;
    Ref<Image> m_ProgressBarImage;

    DESCRIBE(ValueToPercent, FIELDS(m_ProgressBarImage), STATE(m_ProgressText))

protected:
    void Created() override;
    void Update() override;
};

/// The same under another name.
class ValueToPercentRichText : public ValueToPercent {
public:
    DESCRIBE(ValueToPercentRichText)
};

/// Shows the whole per cents of an image's fill, or else of a slider, on the label of its object.
class ValueToPercentText : public Component {
public:
    std::string formatString = "0";
    Ref<Text> progressText;
    Ref<Image> progressBarImage;
    Ref<Slider> progressBarSlider;

    DESCRIBE(ValueToPercentText, FIELDS(formatString, progressBarImage, progressBarSlider), STATE(progressText))

private:
    void Created() override;
    void Update() override;
};

}  // namespace reef
