/*
 * Answers from build settings and the running platform; local time is UTC shifted by the
 * platform's offset in seconds.
 */
#include "engine/platform/application.h"

const char* Application::version() { return COUNTY_VERSION; }

bool Application::isDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

DateTime Application::localNow() {
    return {utcNow().microseconds + DateTime::FromUnixSeconds(Platform::Get().utcOffset()).microseconds};
}
