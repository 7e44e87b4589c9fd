#pragma once

#include "engine/data/template.h"
#include "engine/platform/preferences.h"
#include "online/faults.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/save_manager.h"
#include "online/game_stack/varnel_connector.h"
#include "support/staged_game_test.h"

/// A staged game with its online side, connected over real HTTP to a stand-in service of its own.
class GameStackTest : public StagedGameTest {
protected:
    using Storage = std::map<std::string, std::string>;

    GameStackTest() {
        Log::onMessage.Add(this, [this](LogKind, const std::string& line) { log += line + '\n'; });
        GoOnline();
    }

    static VarnelConnector& connector() { return *VarnelConnector::instance; }
    static SaveManager& saves() { return *SaveManager::instance; }
    Storage& storage() { return stage->platform().memoryStorage.values; }

    /// Starts the game anew, on a device that holds these preferences.
    void Restart(Storage stored, std::string_view edition = "AMB") {
        Open(edition);
        storage() = std::move(stored);
        GoOnline();
    }

    /// Runs an operation that takes two callbacks until it ends, and says whether it succeeded.
    template <class Target, class Operation, class... Arguments>
    bool Run(Target& target, Operation operation, Arguments... arguments) {
        const auto outcomes = std::make_shared<std::vector<bool>>();
        (target.*operation)(
            arguments..., [outcomes] { outcomes->push_back(true); }, [outcomes] { outcomes->push_back(false); });
        stage->StepUntil([&] { return !outcomes->empty(); });
        stage->Frames();
        EXPECT_EQ(outcomes->size(), 1u) << "exactly one callback has to run";
        return !outcomes->empty() && outcomes->front();
    }

    void LogIn(const std::string& name = "ana") {
        if (!connector().isConnected()) ASSERT_TRUE(Run(connector(), &VarnelConnector::Connect));
        ASSERT_TRUE(Run(connector(), &VarnelConnector::Login, name, name + "'s secret"));
    }

    /// Saves a game that can be told by its funds, a second after the last one.
    bool SaveWithFunds(int funds) {
        stage->Step(1);
        session().funds = funds;
        return Run(saves(), &SaveManager::SaveGame);
    }

    /// The funds of the game that Continue brings back, or -1.
    int ContinuedFunds() {
        session().funds = -1;
        if (connector().isLoggedIn()) EXPECT_TRUE(Run(connector(), &VarnelConnector::CheckForSaves));
        EXPECT_EQ(Run(saves(), &SaveManager::LoadGame), session().funds != -1);
        return session().funds;
    }

    /// Makes a stalled call give up soon.
    void BeImpatient() {
        _overrides = R"(<VarnelConnector connectTimeout="1" callTimeout="1"/>)";
        Restart({});
    }

    StandInServer server{TestAccounts()};
    std::string log;

private:
    void GoOnline() {
        stage->platform().UseRealNetwork();
        stage->platform().deployment = {server.url(), TestAccounts().apiKey};
        Template::FromXml("<Node template='Prefabs/online'>" + _overrides + "</Node>")->Instantiate();
        const char* config = Game::IsQuessa() ? "WebConfigQS.json" : "WebConfig.json";
        ASSERT_TRUE(Run(connector(), &VarnelConnector::LoadConfig, config));
        ASSERT_TRUE(Run(connector(), &VarnelConnector::Connect));
    }

    std::string _overrides;
};
