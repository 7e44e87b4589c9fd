/*
 * Keeps one driver and one bot at a time over a device folder that outlasts them, so a test can
 * launch again and find what the earlier launch saved. Waiting comes in two kinds: `PlayUntil`
 * lets a bot act until a condition holds, while `Await` steps the game with nobody acting. Both
 * throw when the condition stays false. Logged errors gather in the driver and are counted off by
 * `TakeErrors`; `Quit` fails the test on those left over.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_probe.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/util/log.h"
#include "game/states/flow.h"
#include "game_views/title/title_view.h"
#include "map/buildings/building.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "playtest/bots/governors.h"
#include "playtest/game_command.h"

/// The real game from its launch, played by taps. A logged error that the test does not take fails it.
class PlayedGameTest : public testing::Test, public Object {
protected:
    /// Dismisses what blocks the way, and lends the test its hands.
    struct Usher : Bot {
        using Bot::Bot;
        using Bot::TapOnMap;
    };

    PlayedGameTest() { Log::SetPrintLevel(LogKind::Error); }
    ~PlayedGameTest() override { Quit(); }

    /// Like a new process on the same device.
    void Launch(Driver::Options options = {}, const BotChoices& choices = {}) {
        Quit();
        if (options.dataFolder.empty()) options.dataFolder = device.path();
        driver.emplace(options);
        usher.emplace(*driver, choices, 1);
        _errorsTaken = 0;
    }

    void Quit() {
        if (driver) EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // The usher was built on the driver, so it goes first. The errors were read above because
        // they are lost with the driver.
        usher.reset();
        driver.reset();
    }

    /// Lets the bot play until the condition holds. Throws if it never does.
    static void PlayUntil(Bot& bot, const std::function<bool()>& condition) {
        for (int moves = 0; !condition(); ++moves) {
            if (moves > 3000) throw std::runtime_error("The game never got there; it is in " + CurrentStateName());
            bot.Act();
        }
    }
    void ReachMap() {
        PlayUntil(*usher, [] { return CurrentStateName() == "StateMap" && isClockRunning(); });
    }
    void ReachTitle() {
        PlayUntil(*usher, [] { return CurrentStateName() == "StateTitle"; });
        // A missing button counts as a disabled one, so this waits both for it to appear and for
        // it to accept taps.
        Await([&] { return driver->FindWidget("NewGame").value_or(ScreenReport::Widget{.enabled = false}).enabled; });
    }
    void Await(const std::function<bool()>& condition, float seconds = 30) {
        if (!driver->StepUntil(condition, seconds)) throw std::runtime_error("Waited in vain in " + CurrentStateName());
    }
    void AwaitState(std::string_view state) {
        Await([&] { return CurrentStateName() == state; });
    }

    void ExitToTitle() {
        driver->TapWidget("Settings");
        driver->TapWidget("ExitToTitle");
        driver->TapWidget("Yes");
        AwaitState("StateTitle");
        ReachTitle();
    }

    static Game& game() { return *Game::instance; }
    static Session& session() { return game().session; }
    static bool isClockRunning() { return game().stateMap().timer().active; }

    std::vector<std::string> TakeErrors() {
        const auto& errors = driver->errors();
        // Returns what was logged since the last call and moves the mark to the end. With 2 taken
        // and 5 logged, the exchange yields 2 and stores 5, and the last 3 are returned.
        return {errors.begin() + std::exchange(_errorsTaken, std::ssize(errors)), errors.end()};
    }

    TemporaryFolder device;
    std::optional<Driver> driver;
    std::optional<Usher> usher;

private:
    std::ptrdiff_t _errorsTaken = 0;
};
