/*
 * Gives a meter its canvas, label and fading. Subclasses call Show() to bring the canvas up at
 * full alpha, and FadeOutOnce() to let a routine lower it over several frames. Both share one flag
 * and one task, so repeated requests start a single fade.
 */
#include "game/ui/hud/figure_meter.h"

#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_manager.h"
#include "game/ui/widgets/face_camera.h"

namespace reef {

REGISTER(FigureMeter)

void FigureMeter::Created() {
    canvas = GetComponentInParent<Canvas>();
    canvasGroup = GetComponentInParent<CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = fadeInCurve.Evaluate(0);
    playerManager = FindComponent<PlayerManager>();
}

Ref<Text> FigureMeter::textField() const {
    if (textFieldType == TextFieldType::None) return nullptr;
    return textFieldType == TextFieldType::RichText ? richTextField : kaleoTextField;
}

void FigureMeter::FindCamera() {
    if (!camera) camera = Camera::Main();
}

void FigureMeter::TurnFromCamera() { TurnAwayFrom(camera, transform()); }

void FigureMeter::Show() {
    // Stopped first, or a running fade would go on lowering the alpha and finally hide the canvas.
    fading.Stop();
    hasBegunToFade = false;
    SetShown(true);
    if (canvasGroup) canvasGroup->alpha = 1;
}

void FigureMeter::FadeOutOnce() {
    if (!std::exchange(hasBegunToFade, true)) fading = StartRoutine(FadeOut());
}

void FigureMeter::SetShown(bool shown) {
    if (canvas) canvas->SetEnabled(shown);
}

Routine FigureMeter::FadeOut() {
    SetShown(true);
    // With a fadeOutTime of 2, half a second in evaluates the curve at 0.25. A time of 0 skips the
    // loop, and with it the division.
    for (float elapsed = 0; elapsed < fadeOutTime; elapsed += Clock::deltaTime()) {
        if (canvasGroup) canvasGroup->alpha = fadeOutCurve.Evaluate(elapsed / fadeOutTime);
        co_await NextFrame();
    }
    SetShown(false);
}

}  // namespace reef
