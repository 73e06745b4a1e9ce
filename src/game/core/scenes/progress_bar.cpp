/*
 * Writes an image's fill as a whole percentage on every frame, and sets that fill from a fraction
 * or a percentage.
 */
#include "game/core/scenes/progress_bar.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(ProgressBar)

void ProgressBar::UpdateProgressText() {
    loadingProgressValue->text = std::to_string(ToInt(loadingProgressBar->fillAmount * 100)) + '%';
}

void ProgressBar::SetPercentage(float percent) {
    // Exactly 1 is a full bar, while 50 becomes 0.5.
    loadingProgressBar->SetFillAmount(percent > 1 ? percent / 100 : percent);
}

}  // namespace reef
