/*
 * Animates two throwaway pop-ups, the amount and the talk balloon. The caller places a fresh copy
 * and then calls Play, which starts a fade or a scaling beside a move; the end of the move
 * destroys the game object. Placement must come before Play, as the move works out its target
 * height from where the pop-up stands at that moment.
 */
#include "game/slots/sample/quenry_popups.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr RangedFloat kScatter{-50, 50};
constexpr int kSmallestFont = 60;
constexpr int kLargestFont = 150;
constexpr int kCreditsPerFontPoint = 5;
/// Seconds by which a pop-up's move outlasts its fading or scaling.
constexpr float kLinger = 0.1f;

void DriftAway(Transform& popup, float rise, float duration, Ease ease) {
    TweenLocalMoveY(popup, popup.localPosition().y + rise, duration).SetEase(ease).OnComplete([&popup] {
        Destroy(popup.gameObject());
    });
}

}  // namespace

REGISTER(QuenryEffectMoney, QuenryEffectBalloon)

QuenryEffectMoney& QuenryEffectMoney::SetText(int amount, std::string hint) {
    textAmount->text = std::to_string(amount);
    textHint->text = std::move(hint);
    transform().SetLocalPosition(transform().localPosition() + Vector3{kScatter.Draw(), kScatter.Draw(), 0});

    // For example, 200 gives 200 / 5 + 60 = 100, with a hint of 70. Charges stay at 60, and wins
    // from 450 up stay at 150.
    const int fontSize = Clamp(amount / kCreditsPerFontPoint + kSmallestFont, kSmallestFont, kLargestFont);
    const int hintSize = fontSize * 7 / 10;
    textAmount->fontSize = static_cast<float>(fontSize);
    textHint->fontSize = static_cast<float>(hintSize);
    return *this;
}

void QuenryEffectMoney::Play(float y, float duration) {
    cg->alpha = 0;
    // Half the time fades in and half fades back, 1.5 s each for a 3 s pop-up; the move ends 0.1 s
    // later.
    TweenField(*cg, &CanvasGroup::alpha, 1, duration / 2).SetEase(ease).Yoyo();
    DriftAway(transform(), y, duration + kLinger, Ease::Unset);
}

QuenryEffectBalloon& QuenryEffectBalloon::SetPos(float x, float y) {
    transform().SetLocalPosition({x, y, 0});
    return *this;
}

void QuenryEffectBalloon::Play(std::string_view text, float seconds) {
    if (seconds == 0) seconds = duration;
    textMain->text = ReplaceAll(text, "#", "\n");
    transform().SetLocalScale(Vector3(0));
    TweenScale(transform(), Vector3(1), seconds - kLinger).SetEase(easeScale);
    DriftAway(transform(), -moveY, seconds, easeMove);
}

}  // namespace reef
