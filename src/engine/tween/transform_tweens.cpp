/*
 * Builds tweens that move, turn, scale, punch and shake a transform. Plain changes of a value go
 * through `TweenValue`; turns and swings bring their own motion, which reads the transform in
 * `Capture` and writes it in `Apply`, so `Capture` has to come first. An `Aspect` picks the
 * vector, so that one motion class serves several of them.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/transform.h"

namespace reef {
namespace {

constexpr int kMostSwings = 1000;

/// One of the vectors of a transform.
struct Aspect {
    Vector3 (Transform::*getter)() const;
    void (Transform::*setter)(Vector3);
};

constexpr Aspect kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Aspect kScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr Aspect kAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr Aspect kLocalAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

Vector3 DeltaAngles(Vector3 from, Vector3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

class Turn : public TweenMotion {
public:
    Turn(Transform& target, Aspect aspect, Vector3 end, RotateMode mode)
        : target(target), aspect(aspect), end(end), mode(mode) {}

    void Capture() override {
        // A slight tilt backward reads as nearly 360, which must not count as a turn.
        start = DeltaAngles(Vector3(0), (target.*aspect.getter)());
        // Takes the short way on each axis: from 170 to -170 the end becomes 190. Any other mode
        // keeps the end as given, so 720 from 0 makes two full turns.
        if (mode == RotateMode::Shortest) end = start + DeltaAngles(start, end);
    }

    // Unclamped, as Back and Elastic go beyond 0 and 1 on the way.
    void Apply(float progress) override { (target.*aspect.setter)(LerpUnclamped(start, end, progress)); }

private:
    Transform& target;
    Aspect aspect;
    Vector3 start;
    Vector3 end;
    RotateMode mode;
};

/// Leaves the start value, passes through evenly timed offsets from it, and comes back.
class Swing : public TweenMotion {
public:
    Swing(Transform& target, Aspect aspect, std::vector<Vector3> offsets)
        : target(target), aspect(aspect), offsets(std::move(offsets)) {}

    void Capture() override { rest = (target.*aspect.getter)(); }

    void Apply(float progress) override {
        // There is one leg more than there are offsets, as the first leaves the rest value and the
        // last returns to it. With three offsets, a progress of 0.5 is place 2 and shows
        // `offsets[1]`.
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() + 1);
        const int passed = ToInt(place);
        const float blend = SmoothStep(0, 1, place - static_cast<float>(passed));
        (target.*aspect.setter)(rest + Lerp(OffsetAt(passed - 1), OffsetAt(passed), blend));
    }

private:
    Vector3 OffsetAt(int index) const {
        // Both -1 and the index after the last offset stand for the rest value.
        return index >= 0 && index < std::ssize(offsets) ? offsets[index] : Vector3(0);
    }

    Transform& target;
    Aspect aspect;
    std::vector<Vector3> offsets;
    Vector3 rest;
};

Tween TweenAspect(Transform& target, Aspect aspect, Vector3 end, float duration) {
    return TweenValue(target, std::bind_front(aspect.getter, &target), std::bind_front(aspect.setter, &target), end,
                      duration);
}

/// `offsetOf(index)` gives each swing at full strength; they die away evenly.
template <class OffsetOf>
Tween TweenSwings(Transform& target, Aspect aspect, float duration, int vibrato, OffsetOf offsetOf) {
    // `vibrato` counts legs per second, and there is one offset fewer than legs. The lower limit
    // of 2 leaves at least one offset, so the division below is never by 0.
    const int count = std::clamp(ToInt(static_cast<float>(vibrato) * duration), 2, kMostSwings) - 1;
    std::vector<Vector3> offsets;
    // With nine offsets the strengths run from 9/9 and 8/9 down to 1/9.
    for (int i = 0; i < count; ++i) offsets.push_back(offsetOf(i) * (static_cast<float>(count - i) / count));
    return StartTween(target, std::make_unique<Swing>(target, aspect, std::move(offsets)), duration)
        .SetEase(Ease::Linear);
}

}  // namespace

Tween TweenLocalMoveY(Transform& target, float y, float duration) {
    const auto get = [&target] { return target.localPosition().y; };
    const auto set = [&target](float next) {
        // Reads x and z anew each time, so that whatever else moves them is not undone.
        target.SetLocalPosition({target.localPosition().x, next, target.localPosition().z});
    };
    return TweenValue(target, get, set, y, duration);
}

Tween TweenScale(Transform& target, Vector3 scale, float duration) {
    return TweenAspect(target, kScale, scale, duration);
}

Tween TweenRotate(Transform& target, Vector3 eulerAngles, float duration, RotateMode mode) {
    return StartTween(target, std::make_unique<Turn>(target, kAngles, eulerAngles, mode), duration);
}

Tween TweenLocalRotate(Transform& target, Vector3 eulerAngles, float duration, RotateMode mode) {
    return StartTween(target, std::make_unique<Turn>(target, kLocalAngles, eulerAngles, mode), duration);
}

Tween TweenPunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Odd swings go to the other side: an elasticity of 0 stops them at the rest value, and 1
    // gives them the full punch before fading.
    return TweenSwings(target, kScale, duration, vibrato,
                       [&](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween TweenShakePosition(Transform& target, Vector3 strength, float duration, int vibrato) {
    // The directions are drawn once, when the tween is made, so a looped shake repeats its path.
    // An axis with strength 0 stays still.
    return TweenSwings(target, kLocalPosition, duration, vibrato,
                       [&](int /*index*/) { return Random::OnUnitSphere() * strength; });
}

}  // namespace reef
