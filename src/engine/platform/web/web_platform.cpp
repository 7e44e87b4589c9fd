/*
 * Runs the engine on a canvas, with the page as its operating system. The constructor makes the
 * WebGL context and reads the page's settings. In each frame PollEvents takes the page's queued
 * events and passes them to Input and PageCalls, while FollowTextEntry reports back which text
 * field has the focus. Files come through the fetch client, whose completions run when it is
 * updated.
 */
#include "engine/platform/web/web_platform.h"

#include <emscripten/html5.h>

#include "engine/platform/page_calls.h"
#include "engine/platform/web/host.h"
#include "engine/util/enum_names.h"
#include "engine/util/log.h"

using emscripten::val;

WebPlatform::WebPlatform() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // With default extensions off, whoever needs an extension has to enable it by name.
    attributes.alpha = attributes.depth = attributes.antialias = attributes.enableExtensionsByDefault = false;
    _context = emscripten_webgl_create_context("#canvas", &attributes);
    if (_context <= 0) throw std::runtime_error("WebGL 2 is not available");
    emscripten_webgl_make_context_current(_context);

    deployment.serviceUrl = Host()["serviceUrl"].as<std::string>();
    deployment.apiKey = Host()["apiKey"].as<std::string>();
    // Gives the display a size before the first PollEvents.
    ReadSize();
}

void WebPlatform::FollowTextEntry() {
    // The page hears only of changes. A field that moves compares as different, and so is shown
    // again at its new place.
    if (Input::textEntry() == _shownEntry) return;
    _shownEntry = Input::textEntry();
    if (!_shownEntry) return Host().call<void>("hideKeyboard");
    const Rect& area = _shownEntry->area;
    Host().call<void>("showKeyboard", area.x, area.y, area.width, area.height, _shownEntry->isPassword);
}

void WebPlatform::PollEvents() {
    ReadSize();
    // Reset before the events are read, so a loss is seen for the one frame that follows it.
    _contextJustLost = false;
    for (const val& event : emscripten::vecFromJSArray<val>(Host().call<val>("takeEvents"))) Dispatch(event);
}

void WebPlatform::Dispatch(const val& event) {
    const auto text = [&](const char* name) { return event[name].as<std::string>(); };
    // Only a real `true` counts, so an event may leave out a flag that is not set.
    const auto flag = [&](const char* name) { return event[name].isTrue(); };
    const auto vector = [&] { return Vec2{event["x"].as<float>(), event["y"].as<float>()}; };

    Input& input = Input::Get();
    const std::string type = text("type");
    if (type == "move") {
        input.MovePointer(vector(), flag("touch"));
    } else if (type == "press") {
        input.PressPointer(vector(), flag("touch"));
    } else if (type == "release") {
        input.ReleasePointer(vector(), flag("touch"));
    } else if (type == "lose") {
        input.LosePointer();
    } else if (type == "wheel") {
        input.TurnWheel(vector());
    } else if (type == "key") {
        // A key name that is not in the enum still counts as a key going down.
        input.PressKey({.key = ParseEnum<Key>(text("key")).value_or(Key::Other),
                        .shift = flag("shift"),
                        .control = flag("control"),
                        .isRepeat = flag("repeat")});
    } else if (type == "text") {
        input.Type(text("text"));
    } else if (type == "call") {
        PageCalls::Receive(text("object"), text("method"), text("text"));
    } else if (type == "contextLost") {
        _contextJustLost = true;
    }
}

void WebPlatform::ReadStreamingAsset(const std::string& path, HttpClient::Completion done) {
    _http.FetchSiteFile("streaming/" + path, std::move(done));
}

void WebPlatform::FetchLateResource(const std::string& path, std::function<void()> arrived) {
    // A path that is already on its way is not fetched twice, and the `arrived` of the later
    // request is not kept.
    if (!_lateResourcesOnTheirWay.insert(path).second) return;
    _http.FetchSiteFile("resources/" + path, [this, path, arrived = std::move(arrived)](const HttpReply& reply) {
        // Forgotten before the outcome is looked at, so a failed fetch can be asked for again.
        _lateResourcesOnTheirWay.erase(path);
        if (!reply.ok()) return Log::Warning("[Resources] '{}' could not be fetched: {}", path, reply.error);
        // The resource has to be in the folder before `arrived` runs, since that may read it at
        // once. The page must copy the view, as the reply does not outlast this callback.
        Host().call<void>("addResource", path, ViewOf(reply.body));
        LogExceptions(arrived);
    });
}

std::string WebPlatform::CallPage(const std::string& function, std::span<const std::string> arguments) {
    return Host().call<std::string>("callPage", function, val::array(arguments.begin(), arguments.end()));
}

DeviceInfo WebPlatform::deviceInfo() const {
    const val device = Host()["device"];
    const int memory = device["memory"].as<int>();
    // Graphics memory is an estimate, a quarter of the system's: 4096 MB gives 1024.
    return {device["model"].as<std::string>(), device["processorCount"].as<int>(), memory, memory / 4};
}

void WebPlatform::SetResolution(PixelSize size) {
    // Only the height is passed on. The size that results is the page's choice, so it is read back
    // at once.
    Host()["surface"].call<void>("reduceTo", size.height);
    ReadSize();
}

// The flag catches a context that is already restored, the query one that is still lost.
bool WebPlatform::hasContext() const { return !_contextJustLost && !emscripten_is_webgl_context_lost(_context); }

bool WebPlatform::isVisible() const { return Host()["isDrawing"].isTrue(); }

void WebPlatform::ReadSize() {
    const val surface = Host()["surface"];
    _size = {surface["width"].as<int>(), surface["height"].as<int>()};
}
