/*
 * Polls an image's fill or a slider's value in every update and turns it into a percentage on a
 * label, or into the visibility of the slider's fill. A missing widget makes the update do
 * nothing.
 */
#include "game/ui/hud/progress_labels.h"

#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(ProgressMeter, ProgressSlider, ValueToPercent, ValueToPercentRichText, ValueToPercentText)

void ProgressMeter::Update() {
    if (currentValue == previousValue || !MeterImage || !MeterLabel) return;
    MeterLabel->text = FormatNumber(MeterImage->fillAmount * 100, "0");
}

void ProgressSlider::Enabled() { slider = GetComponent<Slider>(); }

void ProgressSlider::Update() {
    if (sliderFill && slider) sliderFill->SetEnabled(slider->value > 0);
}

void ValueToPercent::Created() { m_ProgressText = GetComponent<Text>(); }

void ValueToPercent::Update() {
    // A fill of 0.375 reads 37.5.
    if (m_ProgressText && m_ProgressBarImage)
        m_ProgressText->text = Format("{0}", m_ProgressBarImage->fillAmount * 100);
}

void ValueToPercentText::Created() { progressText = GetComponent<Text>(); }

void ValueToPercentText::Update() {
    if (!progressText || (!progressBarImage && !progressBarSlider)) return;
    // The image wins when both are set. The slider's value is taken as a share, so its range
    // should be 0 to 1: 0.5 reads 50, but 50 would read 5000.
    const float share = progressBarImage ? progressBarImage->fillAmount : progressBarSlider->value;
    progressText->text = FormatNumber(ToInt(share * 100), formatString);
}

}  // namespace reef
