/// Sends named usage events to the analytics client, and echoes each to the log.
#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

namespace Varnel {

class Analytics : public Component {
public:
    static inline Handle<Analytics> Instance;

    void LogEvent(const std::string& inEvent);
    void LogEvent(const std::string& inEvent, const std::string& inParamName, const std::string& inParamValue);
    void LogEvent(const std::string& inEvent, const std::string& inParamName, int inParamValue);

    /// Starts the keep-alive events, in place of any that are running.
    void Initialize() { m_KeepAlive.Replace(this, KeepAlive_Root()); }
    Routine KeepAlive_Root();
    void DispatchKeepAlive() { LogEvent("keep_alive"); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    float m_AnalyticsKeepAliveInterval = 30;
    RoutineHandle m_KeepAlive;
};

}  // namespace Varnel
