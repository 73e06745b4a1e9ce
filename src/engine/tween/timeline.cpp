/*
 * Plays motions, timers and sequences of them over whole ticks. `Advance` and `Complete` call
 * `Seek` for one stop after another, and a sequence hands the time on to the `Seek` of its steps,
 * so a long frame does not skip the starts and ends within it. A callback may kill, pause or
 * extend what is playing, so the state is checked again between callbacks.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/component.h"
#include "engine/tween/tween_player.h"

namespace reef {
namespace {

constexpr double kTicksPerSecond = 1e6;

}  // namespace

Ticks ToTicks(float seconds) {
    // Written this way round, the test also turns NaN into 0. Capping before rounding keeps huge
    // and infinite times in range.
    if (!(seconds > 0)) return 0;
    return std::llround(std::min(seconds * kTicksPerSecond, static_cast<double>(kNever)));
}

float ToSeconds(Ticks ticks) { return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond); }

Timeline::Timeline(Component* target) : target(target), hasTarget(target != nullptr) {}

void Timeline::Advance(Ticks elapsed) {
    if (elapsed == 0) return;
    // `position` starts at -1, which must not cost a tick.
    const Ticks goal = std::max<Ticks>(position, 0) + elapsed;
    while (isActive() && !paused && position < goal) Seek(std::min(goal, NextStop(position)));
}

void Timeline::Complete() {
    while (isActive()) {
        Bound(position - delay);
        if (position >= End()) return;  // Called from one of the last callbacks.
        Seek(NextStop(position));
    }
}

bool Timeline::Targets(const Component& component) const { return target == &component; }

Ticks Timeline::End() const { return std::min(delay + Length(), kNever); }

void Timeline::Seek(Ticks time) {
    position = time;
    if (time < delay) return;
    if (isActive() && !std::exchange(started, true)) Call(onStart);
    if (isActive()) Guarded(culprit(), [&] { Show(std::min(time, End()) - delay); });
    if (isActive()) Call(onUpdate);
    if (isActive() && time >= End()) {
        // Set before the callback, so that a call to `Complete` or `Advance` from within it does
        // nothing.
        over = true;
        Call(onComplete);
    }
}

Ticks Timeline::NextStop(Ticks after) const {
    if (!isActive()) return kNever;
    if (after < delay) return delay;
    // Has to come before `NextInnerStop`, which reads the step starts that a sequence works out in
    // `Length`.
    const Ticks end = End();
    return std::min(end > after ? end : kNever, delay + NextInnerStop(after - delay));
}

void Timeline::Call(Tween::Callback& callback) {
    if (!callback) return;
    // Held aside while it runs, since it may replace itself.
    Tween::Callback running = std::exchange(callback, nullptr);
    Guarded(culprit(), running);
    if (!callback) callback = std::move(running);
}

const Entity& Timeline::culprit() const {
    if (target) return *target;
    return Service<TweenPlayer>();
}

MotionTimeline::MotionTimeline(Component* target, std::unique_ptr<TweenMotion> motion, float duration)
    : Timeline(target), motion(std::move(motion)), passLength(ToTicks(duration)) {}

// Jumps to the end value at once, even during a delay. The start is captured first, or the jump
// itself would later be read as the start.
void MotionTimeline::Reverse() {
    if (!motion) return;
    reversed = true;
    Capture();
    motion->Apply(1);
}

Ticks MotionTimeline::Length() const {
    if (passLength == 0) return 0;
    return loops < 0 || loops > kNever / passLength ? kNever : passLength * loops;
}

void MotionTimeline::Show(Ticks time) {
    if (!motion) return;
    Capture();
    const float fraction = FractionAt(time);
    const float progress = curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction);
    motion->Apply(reversed ? 1 - progress : progress);
}

void MotionTimeline::Bound(Ticks time) {
    // Ends with the pass in progress: after 2.5 passes `loops` becomes 3. A time before the start
    // leaves one pass.
    if (loops < 0 && passLength > 0) loops = static_cast<int>(std::max<Ticks>(time, 0) / passLength) + 1;
}

float MotionTimeline::FractionAt(Ticks time) const {
    // The end needs its own case, as the remainder there is 0 and would show the start of another
    // pass. It also keeps a pass length of 0 out of the divisions.
    const bool atEnd = time >= Length();
    const Ticks pass = atEnd ? std::max(loops, 1) - 1 : time / passLength;
    const float fraction = atEnd ? 1 : static_cast<float>(time % passLength) / static_cast<float>(passLength);
    return loopType == LoopType::Yoyo && pass % 2 == 1 ? 1 - fraction : fraction;
}

void MotionTimeline::Capture() {
    if (!std::exchange(captured, true)) motion->Capture();
}

void SequenceTimeline::Add(std::shared_ptr<Timeline> timeline, Placing placing, Ticks at) {
    // `IsWithin` walks up from this sequence itself, so neither it nor one around it can be added;
    // such a cycle would make `Length` recurse without end.
    if (timeline->isNested() || IsWithin(*timeline)) return;
    timeline->parent = this;
    steps.push_back({std::move(timeline), placing, at});
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    for (const Step& step : steps) step.timeline->Kill();
}

// Also places the steps. Appending 2 s, joining 3 s and appending 1 s gives starts of 0, 0 and 3 s
// and a length of 4 s. An inserted step keeps its start.
Ticks SequenceTimeline::Length() const {
    Ticks length = 0;
    Ticks lastAppended = 0;
    for (const Step& step : steps) {
        if (step.placing == Placing::Append) lastAppended = length;
        if (step.placing != Placing::Insert) step.start = lastAppended;
        length = std::clamp(step.start + step.timeline->End(), length, kNever);
    }
    return length;
}

void SequenceTimeline::Show(Ticks time) {
    // Steps that a callback adds are placed and shown from the next stop on.
    for (std::size_t i = 0, count = steps.size(); i < count && isActive(); ++i) {
        if (time >= steps[i].start) steps[i].timeline->Seek(time - steps[i].start);
    }
}

Ticks SequenceTimeline::NextInnerStop(Ticks after) const {
    Ticks next = kNever;
    // A step still to come is asked with a negative time and answers with its delay, which makes
    // its start a stop.
    for (const Step& step : steps) next = std::min(next, step.start + step.timeline->NextStop(after - step.start));
    return next;
}

void SequenceTimeline::Bound(Ticks time) {
    for (const Step& step : steps) step.timeline->Bound(time - step.start - step.timeline->delay);
}

bool SequenceTimeline::IsWithin(const Timeline& timeline) const {
    const Timeline* outer = this;
    while (outer && outer != &timeline) outer = outer->parent;
    return outer != nullptr;
}

}  // namespace reef
