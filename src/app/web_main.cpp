// The web edition's entry points, which web/src/main.js calls.

#include <emscripten/bind.h>

#include "app/components.h"
#include "app/game_probe.h"
#include "app/screen_report.h"
#include "engine/engine.h"
#include "engine/platform/web/web_platform.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/util/time.h"

namespace {

// Owns the platform and the engine on behalf of the page, which drives the loop by calling Frame.
// Start must have returned an empty text before the first Frame, which uses both members without
// checking that they exist.
class WebGame {
public:
    /// Returns why the game could not start, or an empty text.
    std::string Start(const std::string& scene) {
        try {
            // emplace returns the new platform, so its entropy seeds the generator before the
            // engine is built.
            Random::SetState(_platform.emplace().Entropy());
            _engine.emplace(*_platform);
            RegisterAllComponents();
            World::Get().LoadSceneNow(scene);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    void Frame(float elapsed) {
        // An error ends only the engine's part of this frame; text entry is still followed
        // afterwards.
        LogExceptions([&] { _engine->Frame(elapsed); });
        _platform->FollowTextEntry();
    }

    int targetFrameRate() const { return Time::targetFrameRate(); }
    std::string Look() const { return ScreenReport::Take().ToJson({}); }
    std::string SessionDocument() const { return CurrentSessionDocument(); }

private:
    // Declared ahead of the engine, which is built on it and must be destroyed first.
    std::optional<WebPlatform> _platform;
    std::optional<Engine> _engine;
};

}  // namespace

EMSCRIPTEN_BINDINGS(county_seat) {
    emscripten::class_<WebGame>("Game")
        .constructor()
        .function("start", &WebGame::Start)
        .function("frame", &WebGame::Frame)
        .function("targetFrameRate", &WebGame::targetFrameRate)
        .function("look", &WebGame::Look)
        .function("session", &WebGame::SessionDocument);
}
