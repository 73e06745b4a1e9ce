#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// Shows the fill of an image as a whole percentage.
class ProgressBar : public Component {
public:
    Ref<Image> loadingProgressBar;
    Ref<Text> loadingProgressValue;

    Ref<Image> LoadingProgressBar() const { return loadingProgressBar; }
    Ref<Text> LoadingProgressValue() const { return loadingProgressValue; }

    void UpdateProgressText();
    /// Up to 1 it is a fraction, and above that per cent.
    void SetPercentage(float percent);
    void Reset() { SetPercentage(0); }

    DESCRIBE(ProgressBar, FIELDS(loadingProgressBar, loadingProgressValue),
             OPERATIONS(UpdateProgressText, SetPercentage, Reset))

private:
    void Update() override { UpdateProgressText(); }
};

}  // namespace reef
