/// Lets a routine wait for an operation that reports through callbacks:
///
///     co_await slot.Call(connector, &VarnelConnector::Login, name, password);
///     if (slot.Success()) ...
///
/// An answer that comes after the routine was stopped falls into a result that nobody reads any more.
#pragma once

#include "engine/routines/future.h"
#include "online/common/rest_connector.h"

class CallbackSlot {
public:
    using CallResult = RestConnector::CallResult;

    /// Starts the operation, with the slot's callbacks after the given arguments. A refusal counts as a failure.
    template <class Target, class Operation, class... Arguments>
    void Start(Target& target, Operation operation, const Arguments&... arguments) {
        _result = {};
        const Ending succeed{_result, CallResult::Success};
        const Ending fail{_result, CallResult::Error_Unknown};
        const auto start = [&] { return (target.*operation)(arguments..., succeed, fail); };
        if constexpr (std::is_void_v<decltype(start())>) {
            start();
        } else if (!start()) {
            fail();
        }
    }

    /// Starts it, and waits for its end: at least until the next frame.
    template <class... Arguments>
    Routine Call(Arguments&&... arguments) {
        Start(std::forward<Arguments>(arguments)...);
        return WaitFor(_result);
    }

    bool finished() const { return _result.done(); }
    bool Success() const { return finished() && VarnelResult() == CallResult::Success; }
    CallResult VarnelResult() const { return _result.value(); }

private:
    /// A callback for the connector, which gives a code, and for the page bridge, which does not.
    struct Ending {
        void operator()(CallResult code) const { result.Resolve(code); }
        void operator()() const { result.Resolve(implied); }

        Future<CallResult> result;
        CallResult implied;
    };

    static Routine WaitFor(Future<CallResult> result) {
        co_await NextFrame();
        co_await result;
    }

    Future<CallResult> _result;
};
