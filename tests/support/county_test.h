/*
 * Lets tests work the map by taps at world positions, nodes or widgets. A component added to the
 * game's node passes each update to the map's input handling, and the Tap methods turn their
 * target into a pixel that goes through the stage. TakeTaps sets this up, and has to run again
 * whenever Open has replaced the game.
 */
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "map/buildings/building.h"
#include "map/waypoints/waypoint_manager.h"
#include "support/staged_game_test.h"

/// A staged game whose map takes real taps.
class CountyTest : public StagedGameTest {
protected:
    using Waypoint = Waypoints::Waypoint;

    CountyTest() { TakeTaps(); }

    void Open(std::string_view edition) {
        // If the edition is already open the game is kept, and so is its input component; a second
        // one would handle input twice in a frame.
        if (edition == Game::GameVersion().versionCode) return;
        StagedGameTest::Open(edition);
        TakeTaps();
    }

    void Frames(int count = 1) { stage->Frames(count); }
    void RunFor(float seconds) { stage->Step(seconds); }

    /// Buys every area and builds on it.
    void BuildEverything() {
        const StructureType structures[] = {StructureType::Airport,        StructureType::Library,
                                            StructureType::FerrisWheel,    StructureType::Stadium,
                                            StructureType::ParkPlayground, StructureType::LargeInstitutional};
        for (Expansion* expansion : map().expansions()) {
            map().UnlockExpansion(expansion->id);
            // The area's id is the index into the list of six, so ids must lie between 0 and 5.
            expansion->SetStructure(structures[expansion->id], false);
        }
        RunFor(3);
    }

    /// A resident with a request, standing still at that place.
    Resident& SpawnAt(const Node& place) {
        Resident& resident = Spawn(game().content.GetRequests().front());
        // The walk is stopped first, or the resident would go on along its path after being
        // placed.
        resident.StopFollowingPath();
        resident.node().SetPosition(place.position());
        RunFor(1);
        return resident;
    }

    static Map& map() { return game().map(); }
    static Player& player() { return map().player(); }
    static Node& Find(std::string_view path) { return *Handle<Node>(map().node().Find(path)); }

    void UseInspectMode() { _input->inspecting = true; }
    void Tap(Vec2 point) { TapPixel(game().camMain().WorldToScreen({point, 0})); }
    void Tap(const Node& node) { Tap(node.position().xy()); }
    void TapResident(const Resident& resident) { Tap(resident.position() + Vec2{0, 0.5f}); }
    void TapWidget(const Node& widget) { TapPixel(widget.GetComponent<RectTransform>()->PixelRect().center()); }

    void FinishWalk() {
        EXPECT_TRUE(stage->StepUntil([] { return !player().path; }));
    }

private:
    struct MapInput : Component {
        void OnUpdate() override { inspecting ? map().UpdateInspectModeInput() : map().UpdateInput(); }

        bool inspecting = false;
    };

    void TakeTaps() {
        _input = &game().node().AddComponent<MapInput>();
        map().ShowExpansionPurchase();
        map().EnableBuildingTooltips();
        Frames(2);
    }

    void TapPixel(Vec2 fromBottomLeft) {
        // World pixels count up from the bottom and taps count down from the top: on a screen 720
        // high, 100 becomes 620.
        stage->Tap({fromBottomLeft.x, Renderer::Get().screenSize().y - fromBottomLeft.y});
    }

    Handle<MapInput> _input;
};
