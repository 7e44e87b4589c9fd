/*
 * Passes events on to AnalyticsClient and logs each one after handing it over. The overloads with
 * a parameter share one helper, and a routine repeats the keep-alive while the component lives.
 */
#include "framework/analytics/analytics.h"

#include "engine/data/fields.h"
#include "engine/platform/analytics_client.h"
#include "framework/toolkit/singleton.h"

namespace Varnel {
namespace {

// The value stays generic so that a number reaches the client as a number, not as text.
void SendWithParameter(const std::string& name, const std::string& parameterName, const auto& value) {
    AnalyticsClient::LogEvent({name, parameterName, value});
    Log::Info("[AnalyticsCtrl] Event: '{}' ('{}'='{}')", name, parameterName, value);
}

}  // namespace

void Analytics::Describe(Fields& fields) { fields("keepAliveInterval", m_AnalyticsKeepAliveInterval); }

void Analytics::OnCreate() { ClaimInstance(Instance, this); }

void Analytics::LogEvent(const std::string& inEvent) {
    AnalyticsClient::LogEvent({inEvent});
    Log::Info("[AnalyticsCtrl] Event: '{}'", inEvent);
}

void Analytics::LogEvent(const std::string& inEvent, const std::string& inParamName, const std::string& inParamValue) {
    SendWithParameter(inEvent, inParamName, inParamValue);
}

void Analytics::LogEvent(const std::string& inEvent, const std::string& inParamName, int inParamValue) {
    SendWithParameter(inEvent, inParamName, inParamValue);
}

Routine Analytics::KeepAlive_Root() {
    // The handle lives in the coroutine's own frame and is tested after every wait, before any
    // member is touched again.
    for (const Handle<Analytics> self = this; self;) {  // Another component may host the routine and outlive this one.
        DispatchKeepAlive();
        // The interval is read anew each round, so a change applies from the next wait. The first
        // keep-alive goes out without waiting.
        co_await Seconds(m_AnalyticsKeepAliveInterval);
    }
}

}  // namespace Varnel
