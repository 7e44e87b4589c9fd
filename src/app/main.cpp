/*
 * Parses the command line into Options, then builds the platform and the engine, loads the chosen
 * scene and runs it. Exceptions from any of these steps end in main, which turns them into a
 * message on stderr and an exit code.
 */
#include <CLI/CLI.hpp>

#include "app/components.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace {

struct Options {
    std::string size = "1280x720";
    bool fullScreen = false;
    std::string dataFolder;
    std::string scene = "Game";
};

void Play(const Options& options) {
    const std::optional<PixelSize> size = PixelSize::Parse(options.size);
    if (!size) throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");

    DesktopPlatform platform({.size = *size, .fullScreen = options.fullScreen},
                             options.dataFolder.empty() ? DiskStorage::DefaultDataFolder() : options.dataFolder);
    // Seeding comes before the engine and the scene exist, so whatever they draw while starting
    // already follows from the platform's entropy.
    Random::SetState(platform.Entropy());
    // Declared after the platform that it is built on, so it is destroyed first.
    Engine engine(platform);
    RegisterAllComponents();
    World::Get().LoadSceneNow(options.scene);
    platform.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("County Seat: govern a county for four years, and see whether it re-elects you.", "county-seat");
    command.set_version_flag("--version", fmt::format("{} {}", Application::PRODUCT_NAME, Application::version()));
    command.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    command.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    command.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/county-seat)")
        ->type_name("DIR");
    command.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    command.footer("To play online, set COUNTY_SERVICE_URL and COUNTY_API_KEY.");
    try {
        command.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version. It derives from std::exception, so it has
        // to be caught first, or a request for help would end as a failure.
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "county-seat: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
