#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/util/event.h"

/// An exception that ended a callback is logged at error level, but listeners can tell it apart.
enum class LogKind { Info, Warning, Error, Exception };

/// The log: lines go to standard error and to whoever listens.
class Log {
public:
    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogKind::Info, fmt::format(format, std::forward<Values>(values)...));
    }
    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogKind::Warning, fmt::format(format, std::forward<Values>(values)...));
    }
    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogKind::Error, fmt::format(format, std::forward<Values>(values)...));
    }
    static void Write(LogKind kind, const std::string& message);

    /// Lines below this level reach the listeners only.
    static void SetPrintLevel(LogKind level);

    /// Not raised for lines that its own handlers log.
    static Event<LogKind, const std::string&> onMessage;
};

/// Logs the exception being handled. `source` says whose code threw it, where that is known.
void LogCurrentException(std::string_view source = {});

/// Runs the call; an exception ends that call only.
template <class Function>
void LogExceptions(Function&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}
