#include "playtest/driver.h"

#include <fstream>

#include "app/components.h"
#include "engine/platform/desktop/environment.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace {

constexpr int DRAG_FRAMES = 10;

Vec2 FromBottom(Vec2 position) { return {position.x, Screen::size().y - position.y}; }

}  // namespace

Driver::Driver(const Options& options) : _platform(FindAssetFolder()) {
    Log::onMessage.Add(this, [this](LogKind kind, const std::string& message) {
        if (kind >= LogKind::Error) _errors.push_back(message);
    });
    _platform.SetResolution(options.size);
    _platform.deployment = options.deployment;
    if (options.graphics) _platform.EnableGraphics();
    if (!options.dataFolder.empty()) _platform.UseDiskStorage(options.dataFolder);
    if (!options.deployment.serviceUrl.empty()) {
        _platform.UseRealNetwork();
        // The service compares the times on saves from different runs, which a racing clock would put out of order.
        _platform.UseRealWallClock();
    }
    if (options.prepare) options.prepare(_platform);

    Random::Seed(options.seed);
    _engine.emplace(_platform);
    RegisterAllComponents();
    for (const std::string& folder : options.resourceFolders) Resources::Get().AddFolder(folder);
    World::Get().LoadSceneNow(options.scene);
    Frames();
}

Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) _platform.Step(*_engine);
}

void Driver::Step(float seconds) { Frames(std::max(1, RoundToInt(seconds / HeadlessPlatform::FRAME))); }

bool Driver::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int left = RoundToInt(limitSeconds / HeadlessPlatform::FRAME); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::Tap(Vec2 position) {
    Input::Get().PressPointer(FromBottom(position), true);
    Frames();
    Input::Get().ReleasePointer(FromBottom(position), true);
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::Get().PressPointer(FromBottom(from), true);
    Frames();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Input::Get().MovePointer(FromBottom(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES)), true);
        Frames();
    }
    Input::Get().ReleasePointer(FromBottom(to), true);
    Frames();
}

void Driver::Type(const std::string& text) {
    Input::Get().Type(text);
    Frames();
}

void Driver::Press(Key key) {
    Input::Get().PressKey({.key = key});
    Frames();
}

void Driver::Resize(PixelSize size) {
    _platform.SetResolution(size);
    Frames();
}

std::optional<ScreenReport::Widget> Driver::FindWidget(std::string_view pathOrText) const {
    std::vector<ScreenReport::Widget> widgets = Look().widgets;
    std::stable_partition(widgets.begin(), widgets.end(), [](const auto& widget) { return !widget.enabled; });
    const std::string ending = "/" + std::string(pathOrText);
    const auto match = std::find_if(widgets.rbegin(), widgets.rend(), [&](const ScreenReport::Widget& widget) {
        return widget.text == pathOrText || widget.path == pathOrText || widget.path.ends_with(ending);
    });
    return match == widgets.rend() ? std::nullopt : std::optional(*match);
}

void Driver::TapWidget(const std::string& pathOrText) {
    std::optional<ScreenReport::Widget> widget;
    const bool ready = StepUntil([&] {
        const auto before = std::exchange(widget, FindWidget(pathOrText));
        return before && widget && widget->enabled && widget->rect == before->rect;
    });
    // One that never comes to rest, such as a pulsing button, is tapped all the same.
    if (!ready && !(widget && widget->enabled))
        throw std::runtime_error("'" + pathOrText + (widget ? "' stays disabled" : "' is not on the screen"));
    Tap(widget->rect.center());
}

void Driver::Shot(const std::string& path) const {
    if (!Renderer::Get().hasContext()) throw std::runtime_error("There is no picture without graphics");
    std::ofstream file(path, std::ios::binary);
    if (!(file << EncodePng(Renderer::Get().CaptureScreen()) << std::flush))
        throw std::runtime_error("Cannot write '" + path + "'");
}
