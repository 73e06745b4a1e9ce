/*
 * Keeps a slider and a text field in step, both ways. While the component is enabled, a change of
 * the slider rewrites the text, and a submitted text moves the slider. In percent form the field
 * shows a hundred times the slider's value, as a whole number.
 */
#include "game/ui/settings/slider_value_display.h"

#include "engine/base/format.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"

namespace reef {

REGISTER(SliderValueDisplay)

int WholeMultiple(float fraction, float multiplier) {
    // As a float, 0.53 is about 0.52999997, and 100 times that would be cut to 52. The factor
    // lifts it to about 53.000007, which is cut to 53.
    constexpr double kAboveFloatError = 1 + 2e-7;
    return ToInt(kAboveFloatError * fraction * multiplier);
}

float SliderValueDisplay::value() const { return slider->value; }

int SliderValueDisplay::percentValue() const { return WholeMultiple(value(), 100); }

void SliderValueDisplay::OnSliderValueChanged(float) {
    input->text = usePercentValue ? FormatNumber(percentValue(), "N0") : FormatNumber(value(), "0.00");
}

void SliderValueDisplay::OnTextValueChanged(const std::string&) {
    // The field groups the digits of a large percentage, and both forms are written in the language's marks.
    const std::optional<float> typed = ParseFloat(FigureAsData(input->text, usePercentValue));
    // In percent form 53 becomes 0.53. Text that does not parse leaves the slider where it is.
    if (typed) slider->SetValue(usePercentValue ? *typed / 100 : *typed);
}

void SliderValueDisplay::Created() {
    if (!slider) slider = GetComponent<Slider>();
    if (slider) input = GetComponent<InputField>();
}

void SliderValueDisplay::Enabled() {
    if (!slider || !input) return;
    slider->onValueChanged.AddListener(this, &SliderValueDisplay::OnSliderValueChanged);
    input->onSubmit.AddListener(this, &SliderValueDisplay::OnTextValueChanged);
}

void SliderValueDisplay::Disabled() {
    if (slider) slider->onValueChanged.RemoveAllListeners();
    if (input) input->onSubmit.RemoveAllListeners();
}

}  // namespace reef
