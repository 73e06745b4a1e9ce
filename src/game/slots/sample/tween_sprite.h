#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace reef {

class AudioClip;
class CanvasGroup;
class Text;

/// A banner that plays a short series of tweens on a copy of itself.
class TweenSprite : public Component {
public:
    /// One step. A property whose ease is `Unset` is left alone.
    struct TSTween {
        float duration = 0;
        Ease easeFade = Ease::Unset;
        Ease easeScale = Ease::Unset;
        Ease easeRotation = Ease::Unset;
        Ease easeMove = Ease::Unset;
        float alpha = 0;
        float scale = 0;
        Vector3 rotation;
        Vector2 anchorPos;

        void Start(TweenSprite& sprite) const;

        DESCRIBE(TSTween,
                 FIELDS(duration, easeFade, easeScale, easeRotation, easeMove, alpha, scale, rotation, anchorPos),
                 AT_LEAST(duration, 0), BETWEEN(alpha, 0, 1), AT_LEAST(scale, 0))
    };

    /// Where the copies go; beside this one when empty.
    Ref<Transform> targetParent;
    std::vector<TSTween> tweens;
    float delay = 0;
    bool zeroScaleOnAwake = false;
    bool zeroAlphaOnAwake = false;
    AssetRef<AudioClip> sound;
    Ref<CanvasGroup> cg;
    Ref<Text> text;

    /// A `size` of 0 is the one that the text was designed with.
    TweenSprite& SetText(std::string words, int size = 0);
    /// `otherDelay` replaces `delay`, unless that is 0.
    void Play(std::optional<float> otherDelay = {});

    DESCRIBE(TweenSprite, FIELDS(targetParent, tweens, delay, zeroScaleOnAwake, zeroAlphaOnAwake, sound, cg, text),
             AT_LEAST(delay, 0))

private:
    void Created() override;

    void PlayNextStep();

    std::size_t index = 0;
    std::optional<float> originalFontSize;
};

}  // namespace reef
