#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class CountAnimation;
class RectTransform;

/// Slides a widget to its designed place from the side, or away from it, in real time.
class SlideAnimation : public Component {
public:
    enum class SlideType { SlideIn, SlideOut };
    enum class SlideAnchor { Left, Right, Top, Bottom };

    SlideType slideType = SlideType::SlideIn;
    SlideAnchor slideInFrom = SlideAnchor::Right;
    /// Sideways it names the side that the widget leaves: `Left` ends on the right.
    SlideAnchor slideOutTo = SlideAnchor::Left;
    bool actWhenEnabled = false;
    bool playSound = true;
    bool actNow = false;
    /// Layout units a second.
    float animationSpeed = 4000;
    bool endedAnimation = false;
    /// A slide that must end before this one moves.
    Ref<SlideAnimation> chainAnimation;
    /// With a count on its object or below, these are raised in every frame until that has ended.
    Event<> onSlideInComplete;
    Event<> onSlideOutComplete;
    Ref<AudioSource> slidingAudioSource;

    virtual void Animate();
    /// Takes aim, and for a slide in puts the widget where it starts.
    void SetOffset();

    void SetTypeToSlideIn() { slideType = SlideType::SlideIn; }
    void SetTypeToSlideOut() { slideType = SlideType::SlideOut; }
    void SetSlideFromLeft() { slideInFrom = SlideAnchor::Left; }
    void SetSlideFromRight() { slideInFrom = SlideAnchor::Right; }
    void SetSlideFromTop() { slideInFrom = SlideAnchor::Top; }
    void SetSlideFromBottom() { slideInFrom = SlideAnchor::Bottom; }
    void SetSlideToLeft() { slideOutTo = SlideAnchor::Left; }
    void SetSlideToRight() { slideOutTo = SlideAnchor::Right; }
    void SetSlideToTop() { slideOutTo = SlideAnchor::Top; }
    void SetSlideToBottom() { slideOutTo = SlideAnchor::Bottom; }

    DESCRIBE(SlideAnimation,
             FIELDS(slideType, slideInFrom, slideOutTo, actWhenEnabled, playSound, actNow, animationSpeed,
                    endedAnimation, chainAnimation, onSlideInComplete, onSlideOutComplete, slidingAudioSource),
             AT_LEAST(animationSpeed, 0), STATE(onScreenPosition, offScreenPosition, targetPosition),
             OPERATIONS(Animate, SetOffset, SetTypeToSlideIn, SetTypeToSlideOut, SetSlideFromLeft, SetSlideFromRight,
                        SetSlideFromTop, SetSlideFromBottom, SetSlideToLeft, SetSlideToRight, SetSlideToTop,
                        SetSlideToBottom))

protected:
    SlideAnimation() = default;

    virtual bool DisablesWhenEnded() const = 0;

private:
    void Created() override;
    void Enabled() override;
    void Update() override;

    Vector2 PositionOff(SlideAnchor side, float horizontalSign) const;
    void Arrive();

    Ref<RectTransform> rectTransform;
    Ref<CountAnimation> countAnimation;
    Vector2 onScreenPosition;
    Vector2 offScreenPosition;
    Vector2 targetPosition;
};

/// A slide whose sound is heard even while the listener is paused.
class ButtonSlideAnimation : public SlideAnimation {
public:
    void Animate() override;

    DESCRIBE(ButtonSlideAnimation)

private:
    bool DisablesWhenEnded() const override { return !actWhenEnabled; }
};

/// A slide that stays enabled when it ends, unless told otherwise.
class PanelSlideAnimation : public SlideAnimation {
public:
    bool disableOnFinish = false;

    DESCRIBE(PanelSlideAnimation, FIELDS(disableOnFinish))

private:
    bool DisablesWhenEnded() const override { return disableOnFinish; }
};

}  // namespace reef
