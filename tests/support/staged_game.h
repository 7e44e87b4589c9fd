#pragma once

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/toolkit/timer.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/areas/expansion.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "map/static_map_renderer.h"
#include "playtest/driver.h"
#include "support/folders.h"

/// Stands in for the game's states, and notes what it is asked.
struct StandInFlow : Component, IGameFlow, IStateMap {
    // One object plays both roles, so the state map answers from the same follower and clock that
    // a test can set.
    IStateMap& stateMap() override { return *this; }
    void ExitToTitle() override { ++exits; }
    void StoreSession() override {}
    void EndYear() override {}
    void EndGame() override {}
    Resident* GetResident() const override { return follower; }
    Utils::Timer& timer() override { return clock; }
    void HandleDecisionSupportOpen() override { clock.Stop(); }
    void HandleDecisionSupportClose() override { clock.Start(); }

    Handle<Resident> follower;
    Utils::Timer clock{20, true};
    // Lets a test see that the game asked to leave, though no title screen follows.
    int exits = 0;
};

/// The real world and content in the first moment of a new game, with no states to conduct it.
class StagedGame : public Driver {
public:
    explicit StagedGame(std::string_view edition = "AMB", bool graphics = false)
        : Driver({.scene = "StagedGame", .resourceFolders = {TestPath("support/data")}, .graphics = graphics}) {
        Game& game = *Game::instance;
        flow = &game.node().AddComponent<StandInFlow>();
        game.SetGameVersion(edition);
        game.content.Load();
        game.actorFactory().Initialize();
        game.staticMapRenderer().node().SetActive(true);
        game.camMain().node().SetActive(true);
        World::Get().Find("Views/Preload")->SetActive(false);
        game.camMain().SetCullingMask({"Default", "Resident"});
        Frames();

        game.StartNewGame(DifficultyType::Normal);
        Session& session = game.session;
        session.headId = game.actorFactory().GetPartsByType<ActorPartHead>().front()->id();
        // The torso's id serves for the legs as well, so one part dresses both.
        session.torsoId = session.legId = game.actorFactory().GetPartsByType<ActorPartTorso>().front()->id();
        Map& map = game.map();
        map.player().UpdateParts(session.headId, session.torsoId, session.legId);
        for (Expansion* expansion : map.expansions()) {
            expansion->SetCost(game.GetExpansionSettings(expansion->id).cost);
            expansion->population = game.GetExpansionSettings(expansion->id).population;
        }
        map.SetService(session.service);
        map.Show();
        game.staticMapRenderer().UpdateTexture(false);
        Frames();
    }

    Handle<StandInFlow> flow;
};
