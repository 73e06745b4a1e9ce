#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace reef {

/// Work that ends some frames after it began. A routine can wait for a `std::shared_ptr` to one.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

/// What a routine waits for. Every wait lasts at least until the next frame, but for `EndOfFrame`.
struct Wait {
    enum class For { Time, RealTime, EndOfFrame, Operation };

    For what;
    float seconds = 0;
};

constexpr Wait NextFrame() { return {Wait::For::RealTime}; }
constexpr Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
/// Of scaled time, which stands still while the game is paused.
constexpr Wait Seconds(float seconds) { return {Wait::For::Time, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }

struct RunningTask;

/// A started routine or a delayed call. Dropping it does not stop the work.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<RunningTask> running) : running(std::move(running)) {}

    bool isRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void Stop();

private:
    friend class Routine;
    std::weak_ptr<RunningTask> running;
};

/// A waiting routine: a coroutine that a component starts with `StartRoutine`. Make it a member function
/// that takes its arguments by value, never a lambda. It can `co_await` a `Wait`, a `Task`, an operation,
/// or another routine, which then runs as a part of it.
///
/// All but a `Wait` must be named on the line before, `auto fade = FadeOut(); co_await fade;`, because
/// g++ 12 destroys some temporaries of a `co_await` expression twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    struct Pause {
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct Nested {
        Coroutine inner;

        bool await_ready() const noexcept { return !inner || inner.done(); }
        void await_suspend(Coroutine outer) const noexcept;
        void await_resume() const;
    };

    struct promise_type {
        RunningTask* task = nullptr;
        /// The routine that waits for this one.
        Coroutine outer;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(Wait wait) const;
        Pause await_transform(Task& other) const;
        Nested await_transform(Routine& inner) const { return {inner.coroutine}; }
        template <std::derived_from<AsyncOperation> Operation>
        Pause await_transform(const std::shared_ptr<Operation>& operation) const {
            return WaitFor(operation);
        }
        template <class Operation>
        void await_transform(std::shared_ptr<Operation>&&) const = delete;

    private:
        Pause WaitFor(std::shared_ptr<const AsyncOperation> operation) const;
    };

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

}  // namespace reef
