#pragma once

#include <vector>

#include "engine/base/color.h"

namespace reef {

/// A number that changes along keys in rising order of time, and holds still beyond both ends.
/// In data: `[[0, 0], [1, 1]]`, or `{keys: [[0, 0], [1, 1]], smooth: true}`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;
    /// Eases into and out of every key instead of running straight.
    bool smooth = false;

    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

    /// 0 without keys.
    float Evaluate(float time) const;
};

/// A colour that changes along keys. In data: `[[0, "#ffffff00"], [1, white]]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace reef
