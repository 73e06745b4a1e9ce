/*
 * Runs routines and delayed calls over many frames. A routine starts at once and runs until a
 * co_await records a wait in its task, which makes the loop in Resume stop; a later pass finds the
 * wait over and resumes it. Tasks are only marked or recognised as ended while passes run, and
 * Sweep frees them afterwards.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace reef {

namespace {

/// Sums of frame times fall a hair short of the round figures that routines wait for.
constexpr double kSlack = 1e-6;

/// Tasks that `action` starts have to wait for the next pass.
template <class Action>
void ForEachLive(const std::vector<std::shared_ptr<RunningTask>>& tasks, Action action) {
    // Goes by index and a count taken beforehand, since an action may add tasks and so move the
    // vector's storage.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!Scheduler::HasEnded(*tasks[i])) action(*tasks[i]);
    }
}

}  // namespace

bool RunningTask::isDone() const { return Scheduler::HasEnded(*this); }

bool Task::isRunning() const {
    const auto task = running.lock();
    return task && !task->isDone();
}

void Task::Stop() {
    // Only a mark, so that a routine can stop itself without destroying the coroutine it is
    // running in.
    if (const auto task = running.lock()) task->isStopped = true;
}

void Routine::Nested::await_suspend(Coroutine outer) const noexcept {
    // Control returns to the loop in Resume, which goes on with the inner routine as part of the
    // same task.
    RunningTask* task = outer.promise().task;
    inner.promise().task = task;
    inner.promise().outer = outer;
    task->current = inner;
}

void Routine::Nested::await_resume() const {
    // Rethrown at the outer routine's co_await, where it can be caught; if not, it climbs one
    // level further.
    if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) const {
    Scheduler::BeginWait(*task, wait);
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(Task& other) const { return WaitFor(other.running.lock()); }

Routine::Pause Routine::promise_type::WaitFor(std::shared_ptr<const AsyncOperation> operation) const {
    // Nothing left to wait for: the routine goes on without suspending, even within the same
    // frame.
    if (!operation || operation->isDone()) return {true};
    task->awaited = std::move(operation);
    return await_transform(Wait{Wait::For::Operation});
}

Task Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RunningTask>();
    task->owner = owner;
    task->epoch = owner.routineEpoch;
    task->current = routine.coroutine;
    task->current.promise().task = task.get();
    task->routine = std::move(routine);
    // Listed before it first runs, so that it precedes any routine that it starts itself.
    routines.push_back(task);
    Resume(*task);
    return Task(task);
}

Task Scheduler::Schedule(Component& owner, float delay, float interval, std::function<void()> action) {
    const auto task = std::make_shared<RunningTask>();
    task->owner = owner;
    task->epoch = owner.callEpoch;
    task->action = std::move(action);
    task->interval = interval;
    task->wakeTime = Clock::state.time + delay;
    calls.push_back(task);
    return Task(task);
}

void Scheduler::MakeDueCalls() {
    const double now = Clock::state.time;
    ForEachLive(calls, [now](RunningTask& call) {
        // For a call due at 1.0 with interval 0.5, reached at 3.0, the next time is 3.000002
        // rather than 1.5. That lies beyond the slack, so it is not due again while time stands
        // still at 3.0.
        if (call.wakeTime > now + kSlack) return;
        call.isStopped = call.interval < 0;
        // One that has fallen behind does not catch up, or it would go on into a pause.
        call.wakeTime = std::max(call.wakeTime + call.interval, now + 2 * kSlack);
        Guarded(*call.owner, call.action);
    });
}

void Scheduler::ResumeDueRoutines() {
    ForEachLive(routines, [](RunningTask& task) {
        if (IsDue(task)) Resume(task);
    });
}

void Scheduler::ResumeAtEndOfFrame() {
    ForEachLive(routines, [](RunningTask& task) {
        // There is no frame check, so a wait begun earlier in this frame ends in it. One begun
        // during this pass lasts until the next pass.
        if (task.waitsFor == Wait::For::EndOfFrame) Resume(task);
    });
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, so the lists are put in order first.
    Tasks ended;
    for (Tasks* tasks : {&routines, &calls}) {
        for (auto& task : *tasks) {
            if (!HasEnded(*task)) continue;
            // Tasks that wait for each other would otherwise keep each other alive.
            task->awaited.reset();
            ended.push_back(std::move(task));
        }
        std::erase(*tasks, nullptr);
    }
    // Done explicitly, because a task that still awaits this one may hold it for longer.
    for (const auto& task : ended) task->routine.reset();
}

bool Scheduler::HasEnded(const RunningTask& task) {
    const Component* owner = task.owner.Get();
    // Calls and routines have separate epochs, so a component can end all of one kind and leave
    // the other running.
    return task.isStopped || !owner || task.epoch != (task.action ? owner->callEpoch : owner->routineEpoch);
}

void Scheduler::BeginWait(RunningTask& task, Wait wait) {
    task.waitsFor = wait.what;
    // NextFrame is a wait of 0 real seconds: its wake time is already reached, and only the frame
    // number holds it back.
    task.wakeTime = (wait.what == Wait::For::Time ? Clock::state.time : Clock::state.realTime) + wait.seconds;
    task.waitingSinceFrame = Clock::frameCount();
}

bool Scheduler::IsDue(const RunningTask& task) {
    if (task.waitsFor == Wait::For::Operation) return task.awaited->isDone();
    if (task.waitingSinceFrame == Clock::frameCount()) return false;
    // A wait of 0.5 seconds begun at 2.0 is over at 2.4999995 too.
    if (task.waitsFor == Wait::For::Time) return Clock::state.time + kSlack >= task.wakeTime;
    return task.waitsFor == Wait::For::RealTime && Clock::state.realTime + kSlack >= task.wakeTime;
}

void Scheduler::Resume(RunningTask& task) {
    // Fetched before the loop, since the routine may destroy its owner, and using the empty
    // reference would throw.
    const Component& owner = *task.owner;
    task.waitsFor.reset();
    task.awaited.reset();
    // Entering and leaving a nested routine both come back to this loop.
    while (!task.waitsFor && !HasEnded(task)) {
        const Routine::Coroutine running = task.current;
        running.resume();
        // Either a wait was recorded, which ends the loop, or a nested routine has become the
        // current one.
        if (!running.done()) continue;

        // A finished nested routine hands over to the one that awaits it, which picks up any
        // failure. The outermost has no outer, so its end is the end of the task.
        task.current = running.promise().outer;
        if (task.current) continue;
        task.isStopped = true;
        if (const auto failure = running.promise().failure) Guarded(owner, [&] { std::rethrow_exception(failure); });
    }
}

}  // namespace reef
