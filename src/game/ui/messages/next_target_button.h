#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;
class Image;

/// The face of a button for changing targets. It is held magenta; the gradients are not used.
class NextTargetButton : public Component {
public:
    /// The one on the same object, unless set.
    Ref<Image> targetImage;
    Ref<Button> targetButton;
    Gradient noTargetGradient;
    Gradient targetLockGradient;
    /// Cycles a second.
    float animationSpeed = 1;

    /// Disables the component when the image or the button is missing.
    void Initialize();

    DESCRIBE(NextTargetButton, FIELDS(targetImage, targetButton, noTargetGradient, targetLockGradient, animationSpeed),
             AT_LEAST(animationSpeed, 0), STATE(cycle), OPERATIONS(Initialize))

private:
    void Started() override { Initialize(); }

    Routine Animate();

    float cycle = 0;
    Task animation;
};

}  // namespace reef
