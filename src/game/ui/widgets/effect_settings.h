#pragma once

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// The glow of a text, as settings only.
class RichTextGlowTransition : public Component {
public:
    Gradient colorGradient;
    RangedFloat offset{0, 0};
    RangedFloat inner{0, 0};
    RangedFloat outer{0, 0};
    RangedFloat power{0, 0};
    Ref<Text> text;

    DESCRIBE(RichTextGlowTransition, FIELDS(colorGradient, offset, inner, outer, power), STATE(text))

private:
    void Created() override;
};

/// The timing of a fade of an image and a text, as settings only.
class FadeInOut : public Component {
public:
    Ref<Image> image;
    Ref<Text> text;
    float StartDelay = 0;
    float FadeinTime = 0.125f;
    float DisplayTime = 3;
    float FadeoutTime = 0.125f;

    DESCRIBE(FadeInOut, FIELDS(image, text, StartDelay, FadeinTime, DisplayTime, FadeoutTime), AT_LEAST(StartDelay, 0),
             AT_LEAST(FadeinTime, 0), AT_LEAST(DisplayTime, 0), AT_LEAST(FadeoutTime, 0))
};

}  // namespace reef
