/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 */
#include "engine/base/curve.h"

#include <algorithm>

#include "engine/base/math.h"

namespace reef {

namespace {

template <class Key>
struct Stretch {
    // References into the caller's keys, so a stretch must not outlive them.
    const Key& from;
    const Key& to;
    float fraction;
};

// Needs at least one key; both callers deal with an empty list first.
template <class Key>
Stretch<Key> StretchAt(const std::vector<Key>& keys, float time) {
    // Strictly later, so the stretch found has a length above zero. Where two keys share a time,
    // the second holds from that moment on, which makes a jump.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return {*next, *next, 0};
    const Key& last = *(next - 1);
    if (next == keys.end()) return {last, last, 0};
    return {last, *next, InverseLerp(last.time, next->time, time)};
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to, fraction] = StretchAt(keys, time);
    return smooth ? SmoothStep(from.value, to.value, fraction) : Lerp(from.value, to.value, fraction);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white;
    const auto [from, to, fraction] = StretchAt(keys, time);
    return Lerp(from.color, to.color, fraction);
}

}  // namespace reef
