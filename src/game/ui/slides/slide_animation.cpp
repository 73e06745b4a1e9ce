/*
 * Moves a widget between its designed place and a place to one side. Created records the designed
 * place, Animate chooses the target and resets the flags, Update moves the widget, and Arrive
 * raises the event and ends the slide. A chained slide waits for the other's endedAnimation, and
 * that flag in turn waits for a CountAnimation on the object or below.
 */
#include "game/ui/slides/slide_animation.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/rect_transform.h"
#include "game/ui/slides/count_animation.h"

namespace reef {

REGISTER(SlideAnimation, ButtonSlideAnimation, PanelSlideAnimation)

namespace {

constexpr float kArrivalDistance = 0.001f;

}  // namespace

void SlideAnimation::Animate() {
    // The last slide may have disabled it.
    SetEnabled(true);
    SetOffset();
    endedAnimation = false;
    actNow = true;
}

void SlideAnimation::SetOffset() {
    if (slideType == SlideType::SlideOut) {
        // A slide out leaves from wherever the widget is now, so only its target is set.
        targetPosition = PositionOff(slideOutTo, -1);
        return;
    }
    offScreenPosition = PositionOff(slideInFrom, 1);
    rectTransform->SetAnchoredPosition(offScreenPosition);
    targetPosition = onScreenPosition;
}

void SlideAnimation::Created() {
    rectTransform = RectTransform::Of(*this);
    // Taken before a slide moves the widget, since every later slide in returns to this place.
    onScreenPosition = targetPosition = rectTransform->anchoredPosition();
    countAnimation = GetComponentInChildren<CountAnimation>();
}

void SlideAnimation::Enabled() {
    if (actWhenEnabled) Animate();
}

void SlideAnimation::Update() {
    if (!actNow || endedAnimation || (chainAnimation && !chainAnimation->endedAnimation)) return;
    if (playSound && slidingAudioSource && !slidingAudioSource->isPlaying()) slidingAudioSource->Play();

    // MoveTowards stops at the target, so a long frame cannot overshoot it. At 4000 units a
    // second, a frame of 0.02 seconds moves the widget 80 units.
    const Vector2 position = MoveTowards(Vector3(rectTransform->anchoredPosition(), 0), Vector3(targetPosition, 0),
                                         animationSpeed * Clock::realDeltaTime());
    rectTransform->SetAnchoredPosition(position);
    if (Distance(position, targetPosition) < kArrivalDistance) Arrive();
}

Vector2 SlideAnimation::PositionOff(SlideAnchor side, float horizontalSign) const {
    const Vector2 size = rectTransform->rect().size();
    switch (side) {
        // For a width of 300, a slide in from Left has sign 1 and starts at x -300, while a slide
        // out with Left has sign -1 and ends at x 300.
        case SlideAnchor::Left: return {-size.x * horizontalSign, onScreenPosition.y};
        case SlideAnchor::Right: return {size.x * horizontalSign, onScreenPosition.y};
        case SlideAnchor::Top: return {onScreenPosition.x, size.y};
        default: return {onScreenPosition.x, -size.y};
    }
}

void SlideAnimation::Arrive() {
    if (playSound && slidingAudioSource) slidingAudioSource->Stop();
    rectTransform->SetAnchoredPosition(targetPosition);
    (slideType == SlideType::SlideOut ? onSlideOutComplete : onSlideInComplete).Invoke();

    // A count runs once, so a later slide cannot wait for it.
    if (countAnimation && !countAnimation->endedAnimation) {
        // Update comes back here in each frame of the count, and actNow keeps it from being
        // started again. Meanwhile endedAnimation stays false, which also holds back a slide
        // chained to this one.
        if (!countAnimation->actNow) countAnimation->Count();
        return;
    }
    endedAnimation = true;
    if (DisablesWhenEnded()) SetEnabled(false);
}

void ButtonSlideAnimation::Animate() {
    SlideAnimation::Animate();
    if (!slidingAudioSource) return;
    // Setting these after the base call is early enough, as the sound is started in Update.
    slidingAudioSource->ignoreListenerPause = true;
    slidingAudioSource->ignoreListenerVolume = true;
}

}  // namespace reef
