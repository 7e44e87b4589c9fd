/*
 * Runs started routines in steps. Start queues a task and steps it, Update steps those whose wait
 * is over, and EndFrame steps those waiting for the end of the frame and then drops stopped tasks.
 * A step resumes the innermost routine until a real wait, the end of the root or a stop. Tasks
 * leave the list only in EndFrame or the destructor, so Update can walk it by index while routines
 * start others.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

namespace {

// Absorbs the rounding of summed frame times, so that one second is thirty frames and not thirty-one.
constexpr float TIME_TOLERANCE = 1e-4f;

RoutineTask* currentTask = nullptr;

bool IsDue(Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        // Counts down by frame time: 0.05 seconds at 0.02 a frame leaves 0.03, 0.01, then -0.01,
        // and is due on the third frame.
        case Wait::Kind::Seconds: return (wait.seconds -= Time::deltaTime()) <= TIME_TOLERANCE;
        case Wait::Kind::Condition: return wait.condition();
    }
    return true;
}

bool CanRun(const RoutineTask& task) { return !task.stopped && !task.paused && task.owner; }

void Fail(RoutineTask& task) {
    const auto* host = dynamic_cast<const Component*>(task.owner.get());
    LogCurrentException(host ? "a routine of " + host->description() : "a routine");
    task.failed = true;
    task.Stop();
}

}  // namespace

RoutineTask::RoutineTask(const Object* owner, Routine routine)
    : owner(owner), root(std::move(routine)), innermost(root._frame), stopped(!innermost) {}

RoutineTask& RoutineTask::Current() { return *currentTask; }

void RoutineTask::Step() {
    // A step may start another routine, whose own step runs nested in this one, so the outer task
    // is put back afterwards.
    RoutineTask* const outer = std::exchange(currentTask, this);
    stepping = true;
    do {
        continueAtOnce = false;
        innermost.resume();
    } while (continueAtOnce && innermost && !stopped);
    stepping = false;
    currentTask = outer;

    try {
        // Rethrows what escaped the root routine, so that it is logged and marks the task as
        // failed.
        root.await_resume();
    } catch (...) {
        Fail(*this);
    }
    if (stopped || !innermost) Stop();
}

void RoutineTask::Stop() {
    stopped = true;
    // A frame must not be destroyed while its code runs. Step calls Stop again once it has left
    // the frame.
    if (!stepping) root = Routine();
}

RoutineScheduler::~RoutineScheduler() {
    for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

void RoutineScheduler::Start(const std::shared_ptr<RoutineTask>& task) {
    if (task->stopped) return;
    _tasks.push_back(task);
    task->Step();
}

void RoutineScheduler::Update() {
    // The count is fixed first, so tasks started during the loop, which have had their first step,
    // wait for the next Update.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (!CanRun(task) || task.waitFrame == Time::frameCount()) continue;
        try {
            // The condition is foreign code: it may stop its own task, or throw, which fails that
            // task alone.
            if (IsDue(task.wait) && !task.stopped) task.Step();
        } catch (...) {
            Fail(task);
        }
    }
}

void RoutineScheduler::EndFrame() {
    // Gathered before stepping, so a routine that asks for EndOfFrame again is not stepped twice
    // in this phase.
    std::vector<RoutineTask*> waiting;
    for (const auto& task : _tasks) {
        if (task->wait.kind == Wait::Kind::EndOfFrame) waiting.push_back(task.get());
    }
    for (RoutineTask* task : waiting) {
        if (CanRun(*task)) task->Step();
    }
    for (size_t i = 0; i < _tasks.size(); ++i) {
        if (!_tasks[i]->owner) _tasks[i]->Stop();
    }
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}
