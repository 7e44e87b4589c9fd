/// A developer's tools: named stopwatches, a probe of the network, and marks drawn in the world.
#pragma once

#include <string>

#include "engine/util/math.h"
#include "engine/util/object.h"

namespace Utils::Util {

/// StopWatch logs the milliseconds since StartWatch.
void StartWatch(const std::string& name);
void StopWatch(const std::string& name);

/// Reports whether the address could be read, unless the owner is gone by then. A browser cannot block, so nor do
/// these.
void CheckForInternetConnection(const std::string& url, const Object* owner, std::function<void(bool)> onResult);
void HasInternetConnection(const Object* owner, std::function<void(bool)> onResult);

/// These draw in development builds only.
void DebugDrawCross(Vec3 pos, float size, Color color, float duration);
/// `smoothness` is the share of the circle that one segment spans.
void DebugDrawCircle(Vec3 pos, float radius, Color color, float duration, float smoothness);

}  // namespace Utils::Util
