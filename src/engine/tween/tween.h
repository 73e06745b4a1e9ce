#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/ease.h"

namespace reef {

class Component;
class Timeline;
struct Curve;

enum class LoopType { Restart, Yoyo };

/// What a tween changes.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads where the value stands.
    virtual void Capture() = 0;
    /// `progress` is 0 at the start value and 1 at the end value, and may overshoot either.
    virtual void Apply(float progress) = 0;
};

/// A handle to a running tween, cheap to copy and fine to drop. A tween plays from the frame's next tween pass, in
/// scaled time, and is gone once it completes, is killed, or its target is destroyed; from then on, as on an empty
/// handle, every operation does nothing. Callbacks may create, end or destroy anything, and however long a frame
/// is, they all run, in the order of their times.
///
///     TweenScale(transform(), Vector3(2), 0.3f).SetEase(Ease::OutBack).Yoyo().OnComplete([this] { Hide(); });
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// To the end value and back, each way in the tween's duration.
    Tween Yoyo() const { return SetLoops(2, LoopType::Yoyo); }
    /// Jumps to the end value now and plays toward the present one.
    Tween From() const;

    // These apply to sequences too. Each replaces its earlier setting.
    Tween SetDelay(float seconds) const;
    Tween InRealTime() const;
    /// Runs when the delay is over, just before the start value is read.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Pausing and the kind of time are the outermost sequence's to decide.
    Tween Pause() const;
    Tween Play() const;
    /// Jumps to the end, paused or not, with every callback on the way. An endless loop ends with its current pass.
    void Complete() const;
    /// Stops where it stands, with no callback.
    void Kill() const;

    /// It has neither completed nor been killed.
    bool isActive() const;
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }
    /// Seconds, with all loops and without the delay.
    float duration() const;

protected:
    friend class Sequence;
    std::weak_ptr<Timeline> timeline;
};

/// A handle to tweens and sequences that play on one timeline. What is added to a sequence plays only there, keeps
/// its own delay, and is killed with it. Eases and loops belong to the tweens inside, not to the sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was last appended, or at the start when nothing was.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

/// An empty sequence that ends with `owner`. Leave the owner out only when no callback depends on one.
Sequence MakeSequence(Component* owner = nullptr);

/// A tween that changes nothing and only times its callbacks; `owner` as for `MakeSequence`.
Tween TweenTimer(Component* owner, float duration);

Tween StartTween(Component& target, std::unique_ptr<TweenMotion> motion, float duration);

/// These reach the tweens of a target that play by themselves, and not those inside a sequence.
void CompleteTweens(const Component& target);
void KillTweens(const Component& target);

/// Moves a number, vector or colour from where it stands to an end value.
template <class T>
class ValueMotion : public TweenMotion {
public:
    ValueMotion(std::function<T()> get, std::function<void(T)> set, T end)
        : get(std::move(get)), set(std::move(set)), end(end) {}

    void Capture() override { start = get(); }

    void Apply(float progress) override {
        if constexpr (std::is_integral_v<T>) {
            set(static_cast<T>(std::llround(start + (static_cast<double>(end) - start) * progress)));
        } else {
            set(start * (1 - progress) + end * progress);
        }
    }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

/// Tweens a value through functions, which are never called once `target` is destroyed.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Component& target, Get get, Set set, std::type_identity_t<T> end, float duration) {
    return StartTween(target, std::make_unique<ValueMotion<T>>(std::move(get), std::move(set), end), duration);
}

/// Tweens a field of a component: `TweenField(*group, &CanvasGroup::alpha, 0, 0.3f)`.
template <class Target, class Owner, class T>
Tween TweenField(Target& target, T Owner::*field, std::type_identity_t<T> end, float duration) {
    T* value = &(target.*field);
    return TweenValue(
        target, [value] { return *value; }, [value](T next) { *value = next; }, end, duration);
}

}  // namespace reef
