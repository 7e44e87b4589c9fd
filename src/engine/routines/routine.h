#pragma once

#include <exception>

#include "engine/routines/coroutine.h"
#include "engine/util/object.h"

class Component;
struct RoutineTask;

/// Work that spans frames. A function returning Routine may `co_await` any wait below, another Routine or a
/// RoutineHandle. It does nothing until it is awaited or given to StartRoutine. Take parameters by value: a
/// reference would have to outlive the routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        coro::coroutine_handle<> caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Makes a routine of a coroutine lambda, keeping its captures alive for as long as it runs.
    static Routine From(std::function<Routine()> body);

    // An awaited routine takes its first step at once, and its caller goes on in the step in which it ends.
    bool await_ready() const { return !_frame; }
    void await_suspend(coro::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend struct RoutineTask;

    explicit Routine(coro::coroutine_handle<promise_type> frame) : _frame(frame) {}

    coro::coroutine_handle<promise_type> _frame;
};

/// What a suspended routine is waiting for.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(coro::coroutine_handle<>);
    void await_resume() const {}
};

Wait NextFrame();
/// After drawing. Asked for during that phase, it ends in the next frame.
Wait EndOfFrame();
/// At least until the next frame.
Wait Seconds(float seconds);
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Controls a started routine. Copies refer to the same one; dropping a handle leaves its routine running.
class RoutineHandle {
public:
    /// True from the start until the routine ends or is stopped, also while it is paused.
    bool running() const;
    explicit operator bool() const { return running(); }
    /// True once the routine has ended by an exception, which was logged.
    bool failed() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop();
    void Pause();
    void Resume();

    /// Stops the routine held, and starts this one in its place. It ends when the host's node is switched off.
    RoutineHandle& Replace(Component* host, Routine routine);
    /// The same for a routine that runs for as long as the owner exists, active or not.
    RoutineHandle& ReplaceOwned(const Object* owner, Routine routine);

    Wait operator co_await() const;

private:
    std::shared_ptr<RoutineTask> _task;
};

/// Calls the action after the delay.
Routine After(float delay, Action action);
/// Calls the action after the delay, and then at every interval until stopped.
Routine Repeat(float delay, float interval, Action action);
