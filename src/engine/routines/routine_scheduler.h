#pragma once

#include <cstdint>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/util/service.h"

/// A started routine, together with the routines that it is awaiting.
struct RoutineTask {
    RoutineTask(const Object* owner, Routine routine);

    /// The task whose code is running now.
    static RoutineTask& Current();

    /// Runs up to the next wait.
    void Step();
    void Stop();

    Handle<const Object> owner;
    Routine root;
    coro::coroutine_handle<> innermost;
    Wait wait;
    int64_t waitFrame = 0;
    bool continueAtOnce = false;  // A routine was entered or left, which is not a wait.
    bool stepping = false;
    bool paused = false;
    bool stopped = false;
    bool failed = false;
};

/// Steps the running routines, in the order in which they were started.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    ~RoutineScheduler();

    /// Takes the first step at once.
    void Start(const std::shared_ptr<RoutineTask>& task);

    void Update();
    void EndFrame();

private:
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};
