/*
 * Gives each test a freshly staged game and turns logged errors and missing texts into failures.
 * The listeners are added before the first stage opens, so its set-up is watched as well. Errors
 * stay in the stage's own list, with a count here of how many were taken, while warnings are
 * gathered here and emptied when taken.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "framework/views/view_manager.h"
#include "support/inspect_screen.h"
#include "support/staged_game.h"

/// A test on a StagedGame, of the rules or of views. A logged error or a missing text fails it.
class StagedGameTest : public testing::Test, public Object {
protected:
    StagedGameTest() {
        Log::SetPrintLevel(LogKind::Error);
        LocalizationLanguage::onMissingText.Add(
            this, [](const LocalizationLanguage&, std::string_view key) { ADD_FAILURE() << "no text for " << key; });
        Log::onMessage.Add(this, [this](LogKind kind, const std::string& line) {
            if (kind == LogKind::Warning) _warnings.push_back(line);
        });
        Open("AMB");
    }
    ~StagedGameTest() override { CheckErrors(); }

    /// Starts over in that edition.
    void Open(std::string_view edition) {
        // The old stage's list of errors goes away with it, so they are checked first.
        CheckErrors();
        stage.reset();
        stage.emplace(edition, std::getenv("COUNTY_SHOTS") != nullptr);
        // The new stage has a new list. Errors from its set-up are not skipped, so they fail the
        // test unless it takes them.
        _errorsTaken = 0;
    }

    static Game& game() { return *Game::instance; }
    static Session& session() { return game().session; }
    template <class... Views>
    void Load(int canvas = Game::CANVAS_DYNAMIC) {
        bool loaded = false;
        ViewManager::instance->LoadViews({{ViewTypes<Views...>(), canvas}}, [&] { loaded = true; });
        // A failed assertion leaves only this function; the calling test runs on.
        ASSERT_TRUE(stage->StepUntil([&] { return loaded; }));
    }

    /// A resident on the map who carries the request.
    static Resident& Spawn(const ContentRequest& request) {
        Resident& resident = *Handle<Resident>(game().map().SpawnResident(request.bobbleVOGender));
        resident.SetRequest(request.id, request.minCost);
        return resident;
    }

    void Inspect(const std::string& name) { InspectScreen(*stage, name); }

    std::vector<std::string> TakeErrors() {
        const auto& errors = stage->errors();
        // With two errors taken and five in the list, the exchange yields 2 and stores 5, so the
        // last three are returned.
        return {errors.begin() + std::exchange(_errorsTaken, std::ssize(errors)), errors.end()};
    }

    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

    std::optional<StagedGame> stage;

private:
    void CheckErrors() {
        // The first Open comes here before there is a stage.
        if (stage) EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    std::ptrdiff_t _errorsTaken = 0;
    std::vector<std::string> _warnings;
};
