/*
 * Measures how long the real game takes to start and to run its fullest map, and returns the
 * figures as JSON. A desktop window is timed from the start of the process to its first frame and
 * to the edition choice. A bot then plays into a game, every area is bought and built, and a run
 * of frames is timed, first as it is and then in a crisis. The window is closed before a Driver
 * repeats the first map measurement for the logic figure, since both work on the same global game.
 */
#include "playtest/bench_command.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "app/components.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "game/states/flow.h"
#include "game_views/front/game_version_select_view.h"
#include "map/areas/expansion.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "playtest/bots/bot.h"
#include "playtest/driver.h"
#include "playtest/memory_use.h"

namespace {

constexpr int WARM_UP_FRAMES = 60;
constexpr int TIMED_FRAMES = 300;
constexpr int WALKERS = 5;

// The kernel gives the start in clock ticks since boot, and CLOCK_BOOTTIME counts from boot too,
// so the difference is the age of the process. At 100 ticks a second, a start at tick 5000 is
// 50,000 ms after boot; when the clock reads 50.25 s, the result is 250 ms.
double MsSinceProcessStart() {
    constexpr size_t START_TIME_FIELD = 19;  // Counted from after the program's name, in clock ticks since boot.
    static const std::string stat = ReadWholeFile("/proc/self/stat").value();
    // The program's name stands in parentheses and may itself hold spaces or a ')', so the split
    // begins after the last one.
    static const double start =
        std::stod(std::string(SplitWords(stat.c_str() + stat.rfind(')') + 1)[START_TIME_FIELD]));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - start * 1e3 / sysconf(_SC_CLK_TCK);
}

class WindowPilot : public Pilot {
public:
    // With vsync a frame would also wait for the display, and the timing would show that wait
    // instead of the work.
    explicit WindowPilot(const std::string& dataFolder) : _platform({.vsync = false}, dataFolder), _engine(_platform) {
        Random::Seed(1);
        RegisterAllComponents();
        World::Get().LoadSceneNow("Game");
    }

private:
    void Frame() override { _engine.Frame(HeadlessPlatform::FRAME); }

    DesktopPlatform _platform;
    Engine _engine;
};

/// Lets a bot dismiss everything until the clock runs.
void ReachLiveMap(Pilot& pilot) {
    Bot bot(pilot, {}, 1);
    // The clock must be running after five moves in a row, because another pop-up may stop it just
    // after it starts. One look at a stopped clock sets the count back to zero.
    for (int calm = 0, moves = 0; calm < 5; ++moves) {
        if (moves > 2000) throw std::runtime_error("The bench did not get to the map");
        bot.Act();
        calm = Game::instance->stateMap().timer().active ? calm + 1 : 0;
    }
}

void BuildEverything() {
    Game& game = *Game::instance;
    for (const Expansion* area : game.map().expansions()) {
        game.map().UnlockExpansion(area->id);
        // Takes the last construction on offer, so every area must offer at least one.
        game.BuildStructure(area->id, *Game::Flow::Find()->states().construction.Offers(area->id).back());
    }
    game.SetPopulation(40'000, false, [] { return std::string(); });
}

/// Returns how many are.
int KeepResidentsWalking() {
    Game& game = *Game::instance;
    const std::vector<Resident*> residents = game.map().node().GetComponentsInChildren<Resident>();
    // Adds at most one resident in each call. The list was made before, so the newcomer is first
    // counted in the next call.
    if (Resident* added = residents.size() < WALKERS ? game.map().SpawnResident(GenderType::Female) : nullptr) {
        added->SetRequest(game.content.GetRequests().front().id, 5000);
    }
    int walking = 0;
    for (Resident* resident : residents) {
        // In a crisis those who stand still are left standing, so the count may stay below
        // WALKERS.
        if (!resident->path && !game.session.crisis) resident->FindNewWaitingPosition();
        if (resident->path) ++walking;
    }
    return walking;
}

struct FrameCost {
    double ms = 0;
    /// The most in any frame.
    int drawCalls = 0;
};

/// Throws rather than report on a picture that was not the busy map.
FrameCost TimeMapFrames(Pilot& pilot) {
    // Running out of time is no error here: in a crisis the walkers may not come, and otherwise
    // the check at the end catches it.
    pilot.StepUntil([] { return KeepResidentsWalking() >= WALKERS; }, 10);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        KeepResidentsWalking();
        pilot.Frames();
    }
    // Finishing before and after the timed loop keeps the warm-up's drawing out of the figure and
    // the last frames' drawing in it.
    Renderer::Get().Finish();

    const std::optional<CrisisType> crisis = Game::instance->session.crisis;
    FrameCost cost;
    int walking = 0;
    const double start = MsSinceProcessStart();
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        walking += KeepResidentsWalking();
        pilot.Frames();
        cost.drawCalls = std::max(cost.drawCalls, Renderer::Get().drawCalls());
    }
    Renderer::Get().Finish();
    cost.ms = (MsSinceProcessStart() - start) / TIMED_FRAMES;

    if (!Game::instance->stateMap().timer().active || Game::instance->session.crisis != crisis) {
        throw std::runtime_error("The game moved on while its frames were being timed");
    }
    // The limit is 4.5 * 300 = 1350, so on average half a walker may be missing from each frame.
    if (!crisis && walking < (WALKERS - 0.5) * TIMED_FRAMES) throw std::runtime_error("Too few residents were walking");
    return cost;
}

FrameCost TimeBusiestMap(Pilot& pilot) {
    ReachLiveMap(pilot);
    BuildEverything();
    pilot.Step(6);  // For the dust and the flags to go.
    ReachLiveMap(pilot);
    return TimeMapFrames(pilot);
}

}  // namespace

std::string Bench(const std::string& dataFolder) {
    Log::SetPrintLevel(LogKind::Error);
    std::optional<WindowPilot> window(dataFolder);
    window->Frames();
    Renderer::Get().Finish();
    const double firstFrameMs = MsSinceProcessStart();

    // Loading goes frame by frame, so these frames keep to the game's own rate.
    const auto isChoosing = [] {
        const auto* choice = ViewManager::instance->GetView<GameVersionSelectView>();
        return choice && choice->isShown() && !ViewManager::instance->preloadCanvas->activeSelf();
    };
    for (auto due = std::chrono::steady_clock::now(); !isChoosing(); window->Frames()) {
        // Each deadline follows from the one before and not from the present, so the frames after
        // a slow one wait less and catch up.
        std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / 30));
    }
    Renderer::Get().Finish();
    const double editionChoiceMs = MsSinceProcessStart();

    const FrameCost map = TimeBusiestMap(*window);
    Game::instance->SetCrisis(CrisisType::Wildfire);
    ReachLiveMap(*window);
    const FrameCost crisis = TimeMapFrames(*window);
    // Read before the Driver exists, so that its memory does not add to the peak.
    const int peakRssMiB = PeakResidentMiB();
    window.reset();

    Driver undrawn({});
    const FrameCost logic = TimeBusiestMap(undrawn);
    return fmt::format(R"({{"mapFrameMs": {:.2f}, "crisisFrameMs": {:.2f}, "logicFrameMs": {:.3f}, "drawCalls": {}, )"
                       R"("firstFrameMs": {:.0f}, "editionChoiceMs": {:.0f}, "peakRssMiB": {}}})",
                       map.ms, crisis.ms, logic.ms, std::max(map.drawCalls, crisis.drawCalls), firstFrameMs,
                       editionChoiceMs, peakRssMiB);
}
