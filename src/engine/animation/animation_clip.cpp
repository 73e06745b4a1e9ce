/*
 * Checks a clip once its data is loaded, and samples its tracks. `Evaluate` and `duration` rely on
 * `Loaded` having found at least one key in each track, in rising order of time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace reef {

REGISTER(AnimationClip, AnimationClip::Key, AnimationClip::Track, AnimationClip::Call)

Vector4 AnimationClip::Track::Evaluate(float time) const {
    // Finds the first key later than `time`; before the first key or after the last, that key's
    // value holds. With keys at 0 and 2, time 0.5 puts 0.25 into the ease.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value();
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value();
    return LerpUnclamped(last.value(), next->value(), reef::Evaluate(ease, InverseLerp(last.time, next->time, time)));
}

void AnimationClip::Loaded() {
    for (const Track& track : tracks) {
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
            throw std::invalid_argument("the track of '" + track.property + "' needs keys, in rising order of time");
        }
    }
    // Sorting first makes the front and back the earliest and latest. Events at the same time keep
    // their written order.
    std::ranges::stable_sort(events, {}, &Call::time);
    if (!events.empty() && (events.front().time < 0 || events.back().time > duration())) {
        throw std::invalid_argument("an event lies outside the clip");
    }
}

float AnimationClip::duration() const {
    if (length > 0) return length;
    float last = events.empty() ? 0 : events.back().time;
    // The keys of a driven track are placed by a parameter's value, not in seconds, so they do not
    // lengthen the clip.
    for (const Track& track : tracks) {
        if (track.drivenBy.empty()) last = std::max(last, track.keys.back().time);
    }
    return last > 0 ? last : 1;
}

}  // namespace reef
