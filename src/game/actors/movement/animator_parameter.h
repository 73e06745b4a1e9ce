#pragma once

#include <string>

#include "engine/scene/describe.h"

namespace reef {

/// One thing to do to an animator: play a state or set a parameter.
struct AnimatorParameter {
    /// Of a list's `Random` entries, one is applied.
    enum class TriggerOdds { Always, Random };
    enum class ParameterTypes { State, Trigger, Bool, Float, FloatRange, Int, IntRange };

    TriggerOdds triggerOdds = TriggerOdds::Always;
    ParameterTypes parameterType = ParameterTypes::State;
    std::string parameterName;
    /// The value of a `Bool`.
    std::string stringValue;
    float blendValue = 0;
    float floatValue = 0;
    RangedFloat floatRange;
    int intValue = 0;
    RangedInt intRange;

    DESCRIBE(AnimatorParameter,
             FIELDS(triggerOdds, parameterType, parameterName, stringValue, blendValue, floatValue, floatRange,
                    intValue, intRange),
             ORDERED(floatRange), ORDERED(intRange))
};

}  // namespace reef
