/*
 * Turns calls on tween handles into changes of the timelines behind them. A factory function
 * builds a timeline, gives it to the `TweenPlayer` service, which holds a strong pointer, and
 * wraps the weak pointer that comes back. A setter locks that pointer, acts only while the
 * timeline is active, and returns the same handle so that calls chain. Sequence calls pass a
 * step's timeline to the sequence's own one through `Place`.
 */
#include "engine/tween/tween.h"

#include "engine/scene/service.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_player.h"

namespace reef {
namespace {

using Placing = SequenceTimeline::Placing;

/// Null once it is over, or when it is of another kind.
template <class Kind = Timeline>
std::shared_ptr<Kind> Active(const std::weak_ptr<Timeline>& handle) {
    // The lock also keeps the timeline alive while the caller works with it.
    const std::shared_ptr<Timeline> timeline = handle.lock();
    return timeline && timeline->isActive() ? std::dynamic_pointer_cast<Kind>(timeline) : nullptr;
}

// Both must still be active. With a finished sequence nothing is added, and the step stays with
// the player and runs by itself.
void Place(const std::weak_ptr<Timeline>& outer, const std::weak_ptr<Timeline>& inner, Placing placing, float at = 0) {
    const auto sequence = Active<SequenceTimeline>(outer);
    const auto step = Active(inner);
    if (sequence && step) sequence->Add(step, placing, ToTicks(at));
}

}  // namespace

// Asking for a `MotionTimeline` makes this call, like the loops and `From` below, do nothing on a
// sequence.
Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = Active<MotionTimeline>(timeline)) {
        tween->ease = ease;
        // A curve from an earlier call must not stay set beside the new ease.
        tween->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // A curve without keys is ignored, and the former easing stays.
    if (const auto tween = Active<MotionTimeline>(timeline); tween && !curve.keys.empty()) tween->curve = curve;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto tween = Active<MotionTimeline>(timeline)) {
        // A count of 0 still plays one pass, while `kForever`, which is -1, goes through
        // unchanged.
        tween->loops = count == 0 ? 1 : count;
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::From() const {
    if (const auto tween = Active<MotionTimeline>(timeline)) tween->Reverse();
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = Active(timeline)) tween->delay = ToTicks(seconds);
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto tween = Active(timeline)) tween->realTime = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (const auto tween = Active(timeline)) tween->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto tween = Active(timeline)) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto tween = Active(timeline)) tween->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Pause() const {
    if (const auto tween = Active(timeline)) tween->paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (const auto tween = Active(timeline)) tween->paused = false;
    return *this;
}

void Tween::Complete() const {
    if (const auto tween = Active(timeline)) tween->Complete();
}

void Tween::Kill() const {
    if (const auto tween = Active(timeline)) tween->Kill();
}

bool Tween::isActive() const { return Active(timeline) != nullptr; }

// Only the timeline's own flag counts, so a tween that is still waiting out its delay is playing.
bool Tween::isPlaying() const {
    const auto tween = Active(timeline);
    return tween && !tween->paused;
}

float Tween::duration() const {
    const auto tween = Active(timeline);
    return tween ? ToSeconds(tween->Length()) : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    Place(timeline, tween.timeline, Placing::Append);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Place(timeline, tween.timeline, Placing::Join);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    Place(timeline, tween.timeline, Placing::Insert, atSeconds);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(TweenTimer(nullptr, seconds)); }

Sequence Sequence::AppendCallback(Callback callback) const {
    // The timer starts out in the player, before it is placed. Without this check, a finished
    // sequence would leave it there, and the callback would run on its own.
    return isActive() ? Append(TweenTimer(nullptr, 0).OnStart(std::move(callback))) : *this;
}

Sequence MakeSequence(Component* owner) {
    return Sequence(Service<TweenPlayer>().Add(std::make_shared<SequenceTimeline>(owner)));
}

Tween TweenTimer(Component* owner, float duration) {
    // Without a motion, the timeline has nothing to change and only measures time.
    return Tween(Service<TweenPlayer>().Add(std::make_shared<MotionTimeline>(owner, nullptr, duration)));
}

Tween StartTween(Component& target, std::unique_ptr<TweenMotion> motion, float duration) {
    return Tween(Service<TweenPlayer>().Add(std::make_shared<MotionTimeline>(&target, std::move(motion), duration)));
}

void CompleteTweens(const Component& target) {
    // `TweensOf` returns a list of its own with strong pointers, so callbacks that run here may
    // add tweens without upsetting the loop.
    for (const auto& timeline : Service<TweenPlayer>().TweensOf(target)) timeline->Complete();
}

void KillTweens(const Component& target) {
    for (const auto& timeline : Service<TweenPlayer>().TweensOf(target)) timeline->Kill();
}

}  // namespace reef
