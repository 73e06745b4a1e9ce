/*
 * Plays a banner as a list of timed steps on a copy of itself, so one sprite can be shown several
 * times at once. SetText changes the original and so has to come before Play, which makes the
 * copy. The copy then calls PlayNextStep for each step in turn and is destroyed after the last.
 */
#include "game/slots/sample/tween_sprite.h"

#include "engine/audio/audio_clip.h"
#include "engine/tween/transform_tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/slots/machine/util.h"

namespace reef {

REGISTER(TweenSprite, TweenSprite::TSTween)

void TweenSprite::Created() {
    if (zeroScaleOnAwake) transform().SetLocalScale(Vector3(0));
    if (zeroAlphaOnAwake) cg->alpha = 0;
}

TweenSprite& TweenSprite::SetText(std::string words, int size) {
    // The size is remembered before the first change, so a later call with size 0 gets it back and
    // not the size of the previous text.
    if (!originalFontSize) originalFontSize = text->fontSize;
    text->text = std::move(words);
    text->fontSize = size > 0 ? static_cast<float>(size) : *originalFontSize;
    return *this;
}

void TweenSprite::Play(std::optional<float> otherDelay) {
    TweenSprite& copy = Util::InstantiateAt(Ref(this), targetParent ? targetParent : transform().parent());
    if (delay == 0) return copy.PlayNextStep();
    copy.CallAfter(otherDelay.value_or(delay), &TweenSprite::PlayNextStep);
}

void TweenSprite::PlayNextStep() {
    // With steps of 0.5 s and 1 s, this method runs at 0, 0.5 and 1.5 s, and the third call
    // destroys the copy. Without steps the copy goes at once.
    if (index >= tweens.size()) return Destroy(gameObject());
    const TSTween& step = tweens[index++];
    step.Start(*this);
    CallAfter(step.duration, &TweenSprite::PlayNextStep);
}

// An unset ease leaves its property alone, so a step with none set is a pause of its duration. The
// tweens that are set run side by side.
void TweenSprite::TSTween::Start(TweenSprite& sprite) const {
    if (easeFade != Ease::Unset) TweenField(*sprite.cg, &CanvasGroup::alpha, alpha, duration).SetEase(easeFade);
    if (easeScale != Ease::Unset) TweenScale(sprite.transform(), Vector3(scale), duration).SetEase(easeScale);
    if (easeRotation != Ease::Unset) TweenLocalRotate(sprite.transform(), rotation, duration).SetEase(easeRotation);
    if (easeMove == Ease::Unset) return;

    RectTransform& rect = RectTransform::Of(sprite);
    const auto get = [&rect] { return rect.anchoredPosition(); };
    const auto set = [&rect](Vector2 position) { rect.SetAnchoredPosition(position); };
    TweenValue(rect, get, set, anchorPos, duration).SetEase(easeMove);
}

}  // namespace reef
