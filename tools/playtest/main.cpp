#include <CLI/CLI.hpp>

#include "engine/platform/desktop/environment.h"
#include "engine/platform/headless/temporary_folder.h"
#include "playtest/drive_command.h"
#include "playtest/driver.h"

namespace {

void AddDriverOptions(CLI::App& command, Driver::Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const std::optional<PixelSize> size = PixelSize::Parse(text);
        if (!size) throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");
        options.size = *size;
    };
    command.add_option("--seed", options.seed, "The same seed and the same taps give the same game")
        ->capture_default_str();
    command.add_option_function<std::string>("--size", setSize, "The screen's size (default: 1280x720)")
        ->type_name("WxH");
    command.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: a fresh temporary folder)")
        ->type_name("DIR");
    command.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    command.add_option("--resources", options.resourceFolders, "A folder to search ahead of the baked resources")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    command.add_flag("--console", options.deployment.keepDebugConsole, "Keep the debug console");
}

int Run(int argc, char** argv) {
    const TemporaryFolder scratch;
    Driver::Options options{.dataFolder = scratch.path(), .deployment = DeploymentFromEnvironment()};

    CLI::App program("Sees and drives the real game without a display. The log goes to standard error.", "playtest");
    program.require_subcommand(1)->fallthrough();
    AddDriverOptions(program, options);

    program.add_subcommand("drive", "Answer commands from standard input with lines of JSON")
        ->footer(DRIVE_HELP)
        ->callback([&] {
            options.graphics = true;
            Driver driver(options);
            Drive(driver, std::cin, std::cout);
        });

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return program.exit(request);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
