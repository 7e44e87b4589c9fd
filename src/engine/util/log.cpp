/*
 * Every line goes through Write, which prints it if its level is high enough and then raises it to
 * the listeners, whatever the level.
 */
#include "engine/util/log.h"

#include <cstdio>
#include <exception>

namespace {

LogKind printLevel = LogKind::Info;
bool raising = false;

}  // namespace

Event<LogKind, const std::string&> Log::onMessage;

void Log::Write(LogKind kind, const std::string& message) {
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "error: "};
    if (kind >= printLevel) std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<int>(kind)], message.c_str());
    // A handler that logs comes back here with the flag already set, so its line is printed but
    // not raised again, which could otherwise recurse without end.
    if (std::exchange(raising, true)) return;
    onMessage.Raise(kind, message);
    raising = false;
}

void Log::SetPrintLevel(LogKind level) { printLevel = level; }

void LogCurrentException(std::string_view source) {
    std::string message = "Unknown exception";
    try {
        // Rethrowing recovers the type of the exception being handled, so call this only while one
        // is: a bare throw with none terminates the program.
        throw;
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
    }
    Log::Write(LogKind::Exception, source.empty() ? message : fmt::format("{} (in {})", message, source));
}
