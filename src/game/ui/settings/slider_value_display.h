#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class InputField;
class Slider;

/// Shows a slider's value in the text field of its object, and moves the slider to what is typed there.
class SliderValueDisplay : public Component {
public:
    /// That of its own object, when empty.
    Ref<Slider> slider;
    bool usePercentValue = true;
    Ref<InputField> input;

    float value() const;
    int percentValue() const;

    // Both read the controls, and not their argument.
    void OnSliderValueChanged(float);
    void OnTextValueChanged(const std::string&);

    DESCRIBE(SliderValueDisplay, FIELDS(slider, usePercentValue), STATE(input),
             OPERATIONS(OnSliderValueChanged, OnTextValueChanged))

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

/// `fraction` × `multiplier`, cut to a whole number, but not cut by the error of a float: 0.53 × 100 is 53.
int WholeMultiple(float fraction, float multiplier);

}  // namespace reef
