#pragma once

namespace reef {

/// The standard easing curves. `Unset` stands for the default, which is `OutQuad`.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash, Flash,
};
// clang-format on

/// The progress at a fraction of the time: 0 at 0 and 1 at 1, and beyond those on the way for Back and Elastic.
float Evaluate(Ease ease, float fraction);

}  // namespace reef
