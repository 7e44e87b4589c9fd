/*
 * Starts the real game on a headless platform and takes pictures of its screen. The constructor
 * settles the platform first, then creates the engine, and loads the scene last, once components
 * and resource folders are in place. From then on Pilot's methods move the game on through Frame.
 */
#include "playtest/driver.h"

#include <fstream>

#include "app/components.h"
#include "engine/platform/desktop/environment.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

Driver::Driver(const Options& options) : _platform(FindAssetFolder()) {
    // Added first, so that errors logged during the start are kept too.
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

    // Seeded ahead of the engine and the scene, so that numbers drawn while they load follow from
    // the seed as well.
    Random::Seed(options.seed);
    _engine.emplace(_platform);
    RegisterAllComponents();
    for (const std::string& folder : options.resourceFolders) Resources::Get().AddFolder(folder);
    World::Get().LoadSceneNow(options.scene);
    Frames();
}

// Members are destroyed in reverse order, so the engine goes before the platform it was given.
Driver::~Driver() = default;

void Driver::Resize(PixelSize size) {
    _platform.SetResolution(size);
    Frames();
}

void Driver::Shot(const std::string& path) const {
    if (!Renderer::Get().hasContext()) throw std::runtime_error("There is no picture without graphics");
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test makes a failed write show here, not pass unnoticed when the file
    // closes.
    if (!(file << EncodePng(Renderer::Get().CaptureScreen()) << std::flush))
        throw std::runtime_error("Cannot write '" + path + "'");
}
