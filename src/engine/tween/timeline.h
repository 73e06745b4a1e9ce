#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace reef {

/// Microseconds. Whole numbers make the end of one step exactly the start of the next.
using Ticks = std::int64_t;
constexpr Ticks kNever = std::numeric_limits<Ticks>::max() / 4;
Ticks ToTicks(float seconds);
float ToSeconds(Ticks ticks);

/// What a `Tween` handle refers to. Its times count from the start of its delay.
class Timeline {
public:
    Ticks delay = 0;
    bool paused = false;
    bool realTime = false;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;

    explicit Timeline(Component* target);
    virtual ~Timeline() = default;

    /// Moves on, and stops on the way at every time at which something starts or ends.
    void Advance(Ticks elapsed);
    void Complete();
    virtual void Kill() { over = true; }

    bool isActive() const { return !over && (!hasTarget || target); }
    bool isNested() const { return parent != nullptr; }
    bool Targets(const Component& component) const;

    /// Without the delay.
    virtual Ticks Length() const = 0;
    Ticks End() const;

protected:
    /// `time` counts from the end of the delay.
    virtual void Show(Ticks time) = 0;
    virtual Ticks NextInnerStop(Ticks /*after*/) const { return kNever; }
    /// Gives an endless timeline an end.
    virtual void Bound(Ticks /*time*/) {}

private:
    friend class SequenceTimeline;

    void Seek(Ticks time);
    Ticks NextStop(Ticks after) const;
    void Call(Tween::Callback& callback);
    const Entity& culprit() const;

    Ref<Component> target;
    bool hasTarget;
    const Timeline* parent = nullptr;
    bool started = false;
    bool over = false;
    Ticks position = -1;  // Before the start, so that what is due at 0 is still to come.
};

/// One motion, eased and looped. Without a motion it is a timer.
class MotionTimeline : public Timeline {
public:
    Ease ease = Ease::Unset;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    MotionTimeline(Component* target, std::unique_ptr<TweenMotion> motion, float duration);

    void Reverse();
    Ticks Length() const override;

private:
    void Show(Ticks time) override;
    void Bound(Ticks time) override;
    float FractionAt(Ticks time) const;
    void Capture();

    std::unique_ptr<TweenMotion> motion;
    Ticks passLength;
    bool captured = false;
    bool reversed = false;
};

/// Timelines placed on a common one.
class SequenceTimeline : public Timeline {
public:
    enum class Placing { Append, Join, Insert };

    using Timeline::Timeline;

    void Add(std::shared_ptr<Timeline> timeline, Placing placing, Ticks at = 0);
    void Kill() override;
    Ticks Length() const override;

private:
    struct Step {
        std::shared_ptr<Timeline> timeline;
        Placing placing;
        mutable Ticks start;  // Worked out by `Length`, as a step may still grow after it was added.
    };

    void Show(Ticks time) override;
    Ticks NextInnerStop(Ticks after) const override;
    void Bound(Ticks time) override;
    bool IsWithin(const Timeline& timeline) const;

    std::vector<Step> steps;
};

}  // namespace reef
