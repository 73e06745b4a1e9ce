#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/asset.h"
#include "engine/tween/ease.h"

namespace reef {

/// Key frames for an object and those below it, and the events along the way. See docs/animation.md.
class AnimationClip : public Asset {
public:
    /// `[time, number]`, `[time, x, y, z]` or `[time, r, g, b, a]`. One number serves for x, y and z.
    struct Key {
        float time = 0;
        float x = 0;
        std::optional<float> y;
        std::optional<float> z;
        float w = 1;

        Vector4 value() const { return {x, y.value_or(x), z.value_or(x), w}; }

        DESCRIBE(Key, FIELDS(time, x, y, z, w))
    };

    struct Track {
        /// "Child/Grandchild"; empty for the animator's own object.
        std::string path;
        /// "position", "rotation" or "scale" (all local), "active", or a field such as "Image.color.a".
        std::string property;
        std::vector<Key> keys;
        /// From each key to the next.
        Ease ease = Ease::InOutSine;
        /// A parameter of the controller whose value takes the place of the time.
        std::string drivenBy;

        Vector4 Evaluate(float time) const;

        DESCRIBE(Track, FIELDS(path, property, keys, ease, drivenBy))
    };

    /// Calls an operation on every component of the animator's object that has it.
    struct Call {
        float time = 0;
        std::string operation;

        DESCRIBE(Call, FIELDS(time, operation), AT_LEAST(time, 0))
    };

    /// Seconds. Left at 0, the time of the last key or event, or 1 when there is none.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Call> events;
    /// Root motion, in units a second along the animator's own axes.
    Vector3 rootVelocity;

    void Loaded() override;
    float duration() const;

    DESCRIBE(AnimationClip, FIELDS(length, loop, tracks, events, rootVelocity), AT_LEAST(length, 0))
};

}  // namespace reef
