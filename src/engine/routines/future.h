#pragma once

#include <optional>

#include "engine/routines/routine.h"

/// A result that is on its way: `HttpReply reply = co_await Network::Send(request)`. Copies share the result. It
/// holds on to nobody, so whoever asked for it may be gone by the time it comes.
template <class T>
class [[nodiscard]] Future {
public:
    bool done() const { return _result->has_value(); }
    /// Throws until it is done.
    const T& value() const { return _result->value(); }

    void Resolve(T value) const { *_result = std::move(value); }

    bool await_ready() const { return done(); }
    void await_suspend(coro::coroutine_handle<> routine) const {
        Until([future = *this] { return future.done(); }).await_suspend(routine);
    }
    T await_resume() const { return value(); }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};
