#pragma once

#include "engine/platform/platform.h"

/// What the game may know of itself, of the machine and of the time of day.
class Application {
public:
    static constexpr const char* PRODUCT_NAME = "County Seat";
    static constexpr const char* IDENTIFIER = "county-seat";
    static const char* version();
    static bool isDevelopmentBuild();

    static bool isWeb() { return Platform::Get().isWeb(); }
    static DeviceInfo device() { return Platform::Get().deviceInfo(); }
    static const Deployment& deployment() { return Platform::Get().deployment; }

    static DateTime utcNow() { return Platform::Get().utcNow(); }
    static DateTime localNow();
};
