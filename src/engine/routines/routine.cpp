/*
 * Turns awaits into state that the scheduler acts on, and starts and stops tasks through handles.
 * Entering or leaving a routine resumes nothing here: it points the current task's `innermost` at
 * the frame to run next and sets `continueAtOnce`, and RoutineTask::Step does the resuming. A Wait
 * stores itself in the task instead, which ends the step. The await hooks need a current task, so
 * they must run inside a step.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_scheduler.h"
#include "engine/scene/node.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

coro::suspend_always Routine::promise_type::final_suspend() noexcept {
    // The root routine has no caller, so this becomes null there and ends the loop in Step.
    RoutineTask::Current().innermost = caller;
    RoutineTask::Current().continueAtOnce = true;
    return {};
}

Routine Routine::From(std::function<Routine()> body) { co_await body(); }

void Routine::await_suspend(coro::coroutine_handle<> caller) {
    _frame.promise().caller = caller;
    RoutineTask::Current().innermost = _frame;
    RoutineTask::Current().continueAtOnce = true;
}

void Routine::await_resume() const {
    // Rethrows in the awaiting routine, so an exception climbs one caller at a time until one
    // catches it or the root ends.
    if (_frame && _frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(coro::coroutine_handle<>) {
    RoutineTask::Current().wait = *this;
    // Update skips a task whose wait began in the same frame.
    RoutineTask::Current().waitFrame = Time::frameCount();
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

bool RoutineHandle::running() const { return _task && !_task->stopped && _task->owner; }

bool RoutineHandle::failed() const { return _task && _task->failed; }

void RoutineHandle::Stop() {
    if (const auto task = std::exchange(_task, nullptr)) task->Stop();
}

void RoutineHandle::Pause() {
    if (_task) _task->paused = true;
}

void RoutineHandle::Resume() {
    if (_task) _task->paused = false;
}

RoutineHandle& RoutineHandle::Replace(Component* host, Routine routine) {
    Stop();
    if (!host->node().activeInHierarchy()) {
        Log::Warning("[Routine] Not started, because {} is switched off", host->description());
        return *this;
    }
    // The local pointer keeps the task alive if its first step stops or replaces this handle.
    const auto task = _task = std::make_shared<RoutineTask>(host, std::move(routine));
    // Comes before the first step, since that step may switch the host off, and StopAllRoutines
    // must then find the routine.
    host->AdoptRoutine(*this);
    RoutineScheduler::Get().Start(task);
    return *this;
}

RoutineHandle& RoutineHandle::ReplaceOwned(const Object* owner, Routine routine) {
    Stop();
    const auto task = _task = std::make_shared<RoutineTask>(owner, std::move(routine));
    RoutineScheduler::Get().Start(task);
    return *this;
}

Wait RoutineHandle::operator co_await() const {
    return Until([awaited = *this] { return !awaited.running(); });
}

Routine After(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

Routine Repeat(float delay, float interval, Action action) {
    co_await Seconds(delay);
    while (true) {
        LogExceptions(action);
        // Suspends even when the interval is zero, so the loop cannot spin within one step.
        co_await Seconds(interval);
    }
}
