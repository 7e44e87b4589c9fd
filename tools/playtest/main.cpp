/*
 * Reads the command line and runs one of three subcommands. Run fills the driver's options from
 * the environment and from flags that all subcommands share; the chosen subcommand's callback then
 * does its work while parse is still running. The callbacks for drive and game build a Driver from
 * those options, while bench takes just the data folder. Failures travel as exceptions to main,
 * which prints them to standard error and returns a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/platform/desktop/environment.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/util/enum_names.h"
#include "playtest/bench_command.h"
#include "playtest/drive_command.h"
#include "playtest/driver.h"
#include "playtest/game_command.h"

namespace {

// The options are bound by reference, so the object must stay alive until the parse is over.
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
    // Each use takes one folder. Otherwise the option would go on to swallow the words after it, a
    // subcommand's name among them; repeat it to add more folders.
    command.add_option("--resources", options.resourceFolders, "A folder to search ahead of the baked resources")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    command.add_flag("--console", options.deployment.keepDebugConsole, "Keep the debug console");
}

void AddGameOptions(CLI::App& command, GameRunner::Options& options) {
    BotChoices& choices = options.choices;
    const auto setDifficulty = [&choices](const std::string& name) {
        // The check on the option runs first, so value() relies on both names listed there being
        // members of DifficultyType.
        choices.difficulty = ParseEnum<DifficultyType>(name).value();
    };
    command.add_option("--bot", options.bot)
        ->required()
        ->check(CLI::IsMember({"careful", "guesser", "idle", "monkey"}));
    command.add_option("--edition", choices.edition)->check(CLI::IsMember({"AMB", "QS"}))->capture_default_str();
    command.add_option_function<std::string>("--difficulty", setDifficulty)->check(CLI::IsMember({"Normal", "Hard"}));
    command.add_option("--language", choices.language)->check(CLI::IsMember({"en", "es"}))->capture_default_str();
    command.add_option("--tax", choices.tax, "Set both taxes to this per cent")->check(CLI::Range(0, 100));
    command.add_option("--shots", options.shotFolder, "Save a picture of each new screen")->type_name("DIR");
    // The need goes one way: a user without a password is refused, a password without a user is
    // not.
    command.add_option("--user", choices.user, "Log in to the web service")
        ->needs(command.add_option("--password", choices.password));
    command.add_flag("--continue", choices.resume, "Press Continue where it is offered and works");
    command.add_option("--stop-after-year", options.stopAfterYear, "Quit after that year's save");
}

int Run(int argc, char** argv) {
    // Must outlive the parse, since the callbacks run inside it and keep their saves here unless
    // --data-dir names another folder.
    const TemporaryFolder scratch;
    Driver::Options options{.dataFolder = scratch.path(), .deployment = DeploymentFromEnvironment()};

    CLI::App program("Sees and drives the real game without a display. The log goes to standard error.", "playtest");
    // Fallthrough lets shared options follow the subcommand, as in "playtest game --bot idle
    // --seed 7". Subcommands inherit the setting when they are added, so it has to come before
    // them.
    program.require_subcommand(1)->fallthrough();
    AddDriverOptions(program, options);

    program.add_subcommand("drive", "Answer commands from standard input with lines of JSON")
        ->footer(DRIVE_HELP)
        ->callback([&] {
            // A shot may be asked for at any time, and graphics can be enabled only while the
            // Driver is being built.
            options.graphics = true;
            Driver driver(options);
            Drive(driver, std::cin, std::cout);
        });

    GameRunner::Options game;
    int games = 1;
    CLI::App* gameCommand = program.add_subcommand("game", "Let a bot play whole games, and print a line on each");
    AddGameOptions(*gameCommand, game);
    gameCommand->add_option("--games", games, "How many, in one process")->check(CLI::PositiveNumber);
    gameCommand->callback([&] {
        // Pictures are what a game needs graphics for, so without a folder for them it runs
        // without.
        options.graphics = !game.shotFolder.empty();
        // Copied inside the callback, when --seed has been read; before the parse it would still
        // be the default.
        game.seed = options.seed;
        Driver driver(options);
        GameRunner runner(driver, game);
        // One driver and one runner serve all the games, each starting at the title where the last
        // one ended. An unfinished game ends the loop, as the next would start from wherever it
        // stopped.
        for (bool finished = true; finished && games-- > 0;) {
            const GameReport report = runner.Play();
            std::cout << report.ToJson() << std::endl;
            finished = report.finished;
        }
    });

    program.add_subcommand("bench", "Time the start and the busiest frames in a real window")->callback([&] {
        std::cout << Bench(options.dataFolder) << std::endl;
    });

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help arrives as a Success; exit prints the text and returns 0. Real parse
        // errors are not caught here and go on to main.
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
