#pragma once

#include <string>
#include <variant>

#include "engine/util/event.h"
#include "engine/util/service.h"

/// A named usage event, with one parameter or none.
struct AnalyticsEvent {
    std::string name;
    std::string parameterName;
    std::variant<std::monostate, std::string, int> parameterValue;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Where an analytics service would be attached. The game ships with no listener, so nothing leaves the machine.
class AnalyticsClient : public Service<AnalyticsClient> {
public:
    static void LogEvent(const AnalyticsEvent& event) { Get().onEvent.Raise(event); }

    Event<const AnalyticsEvent&> onEvent;
};
