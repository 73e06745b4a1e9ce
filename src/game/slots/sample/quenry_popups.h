#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace reef {

class CanvasGroup;
class Image;
class Text;

/// An amount that floats up and fades. Playing it uses it up.
class QuenryEffectMoney : public Component {
public:
    Ref<Text> textAmount;
    Ref<Text> textHint;
    Ref<CanvasGroup> cg;
    Ease ease = Ease::Unset;

    /// Also sizes it by the amount, and shifts it a little so that several do not cover each other.
    QuenryEffectMoney& SetText(int amount, std::string hint);
    void Play(float y, float duration);

    DESCRIBE(QuenryEffectMoney, FIELDS(textAmount, textHint, cg, ease))
};

/// A talk balloon that pops up and drifts off. Playing it uses it up.
class QuenryEffectBalloon : public Component {
public:
    Ref<Text> textMain;
    Ref<Image> image;
    /// Downward.
    float moveY = 200;
    float duration = 2;
    Ease easeMove = Ease::Unset;
    Curve easeScale = Curve::Linear(0, 1);

    QuenryEffectBalloon& SetPos(float x, float y);
    /// "#" breaks the line. For 0 `seconds` it takes its own `duration`.
    void Play(std::string_view text, float seconds = 0);

    DESCRIBE(QuenryEffectBalloon, FIELDS(textMain, image, moveY, duration, easeMove, easeScale), AT_LEAST(duration, 0))
};

}  // namespace reef
