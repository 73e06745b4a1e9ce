#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component_base.h"
#include "engine/scene/routine.h"

namespace reef {

/// A routine, or else a delayed call, and what it waits for.
struct RunningTask : AsyncOperation {
    Ref<Component> owner;
    unsigned epoch = 0;
    bool isStopped = false;

    std::optional<Routine> routine;
    /// The innermost of the nested routines.
    Routine::Coroutine current;

    std::function<void()> action;
    /// Negative for a single call.
    float interval = -1;

    std::optional<Wait::For> waitsFor;
    double wakeTime = 0;
    std::int64_t waitingSinceFrame = 0;
    std::shared_ptr<const AsyncOperation> awaited;

    bool isDone() const override;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    Task Start(Component& owner, Routine routine);
    Task Schedule(Component& owner, float delay, float interval, std::function<void()> action);

    void MakeDueCalls();
    void ResumeDueRoutines();
    void ResumeAtEndOfFrame();
    /// Frees the tasks that have ended. It must come before their owners are freed.
    void Sweep();

    int taskCount() const { return static_cast<int>(routines.size() + calls.size()); }

    static bool HasEnded(const RunningTask& task);
    static void BeginWait(RunningTask& task, Wait wait);

private:
    using Tasks = std::vector<std::shared_ptr<RunningTask>>;

    static bool IsDue(const RunningTask& task);
    static void Resume(RunningTask& task);

    Tasks routines;
    Tasks calls;
};

}  // namespace reef
