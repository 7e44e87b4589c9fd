/*
 * Helpers for timing, for probing the network and for drawing temporary marks. Stopwatches share
 * one map from name to start time, the network probes hand their answer to a callback, and both
 * shapes end in DrawDebugLine, which builds a node that destroys itself.
 */
#include "framework/toolkit/diagnostics.h"

#include <map>

#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "engine/render/line_renderer.h"
#include "engine/util/log.h"
#include "framework/toolkit/util.h"

namespace Utils::Util {
namespace {

constexpr const char* PROBE_URL = "https://example.com/";
constexpr float DEBUG_LINE_WIDTH = 2 / Drawable::PIXELS_PER_UNIT;
// Keeps a zero or negative smoothness from breaking the division in DebugDrawCircle, and limits a
// circle to about a thousand points.
constexpr float FINEST_SMOOTHNESS = 0.001f;

std::map<std::string, double> _watches;

// The points are relative to `origin`. Fewer than two make no line, so nothing is created for
// them.
void DrawDebugLine(Vec3 origin, std::vector<Vec2> points, Color color, float duration) {
    if (!Application::isDevelopmentBuild() || points.size() < 2) return;
    Node& node = Node::Create("Debug Line");
    node.SetPosition(origin);
    LineRenderer& line = node.AddComponent<LineRenderer>();
    line.SetPoints(std::move(points));
    line.SetWidth(DEBUG_LINE_WIDTH);
    line.SetColor(color);
    line.SetSortingLayer(SortingLayer::Overlay);
    line.StartRoutine(After(duration, [&node] { node.Destroy(); }));
}

}  // namespace

void StartWatch(const std::string& name) {
    // emplace does not overwrite, so a second start logs an error and the first start time stands.
    if (!_watches.emplace(name, Platform::Get().monotonicSeconds()).second) {
        Log::Error("[Util] Watch already started with name '{}'!", name);
    }
}

void StopWatch(const std::string& name) {
    // Extracting removes the entry as well, which frees the name for another StartWatch.
    const auto watch = _watches.extract(name);
    if (!watch) return Log::Error("[Util] Watch not started with name '{}'!", name);
    Log::Info("[Util] {}: {}ms", name,
              static_cast<int64_t>((Platform::Get().monotonicSeconds() - watch.mapped()) * 1000));
}

void CheckForInternetConnection(const std::string& url, const Object* owner, std::function<void(bool)> onResult) {
    // `onResult` must hold a function, since calling an empty std::function throws.
    Network::Send({.url = url}, owner,
                  [onResult = std::move(onResult)](const HttpReply& reply) { onResult(reply.ok()); });
}

void HasInternetConnection(const Object* owner, std::function<void(bool)> onResult) {
    CheckForInternetConnection(PROBE_URL, owner, std::move(onResult));
}

void DebugDrawCross(Vec3 pos, float size, Color color, float duration) {
    // `size` is the full length of an arm: 2 draws from -1 to 1 on each axis.
    for (const Vec2 arm : {Vec2{size / 2, 0}, Vec2{0, size / 2}}) DrawDebugLine(pos, {-arm, arm}, color, duration);
}

void DebugDrawCircle(Vec3 pos, float radius, Color color, float duration, float smoothness) {
    smoothness = std::max(smoothness, FINEST_SMOOTHNESS);
    // One point more than there are segments, so that the last can meet the first: 0.25 gives five
    // points, at 0, 90, 180, 270 and 360 degrees.
    std::vector<Vec2> points(FloorToInt(1 / smoothness + 1));
    for (size_t i = 0; i < points.size(); ++i) points[i] = DegreeToVector2(360 * smoothness * i) * radius;
    DrawDebugLine(pos, std::move(points), color, duration);
}

}  // namespace Utils::Util
