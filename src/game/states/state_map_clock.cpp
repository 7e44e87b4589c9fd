/*
 * Drives the year from the month timer: income, arriving residents, and the start and end of
 * crises. Each tick updates the session's time and then either moves the crisis display or
 * releases residents who are due. Each completed month closes its books, advances the month and
 * only then looks for a crisis to start or end. Crises change through the game's SetCrisis, and
 * HandleCrisisChanged applies the effects here. Residents leave through HandleResidentRecycled,
 * which keeps the count, the zombie list and the follower correct.
 */
#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/toolkit/util.h"
#include "game/states/flow.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/request/request_view.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/camera/camera_controller.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

/// December's income comes this long before the year ends, so that it can be seen arriving.
constexpr float DECEMBER_PAYDAY = 3;
constexpr int COST_STEP = 5000;
constexpr float CRISIS_FADE = 1;

// Scales the cost with the population, within the request's limits, and rounds it to a whole step.
// A cost of 13000 is 2.6 steps and becomes 15000; 12500 is 2.5 steps and, with the default
// rounding to even, becomes 10000. Limits that are not whole steps can be passed slightly by the
// rounding.
int CostAt(int population, const ContentRequest& request, const Utils::MinMaxInt& range) {
    const float cost = Utils::Util::ScaleClamp(population, range.min, range.max, request.minCost, request.maxCost);
    return COST_STEP * static_cast<int>(std::nearbyint(static_cast<double>(cost) / COST_STEP));
}

}  // namespace

void Game::StateMap::HandleTimerUpdate() {
    const float month = _timer.duration;
    // The session's time counts from the start of the year: 12 seconds into month 2, with months
    // of 30, is 72.
    session().time = _timer.time() + month * static_cast<float>(session().month);
    _game.onTimeChanged.Raise(session().time, _game.settings().years[session().year].duration);

    const float payday = session().month == DECEMBER ? month - DECEMBER_PAYDAY : month;
    // The exchange runs only once payday is reached, and it sets the flag, so later ticks of the
    // same month pay nothing. In a December of 30 seconds payday comes at 27. HandleTimerComplete
    // clears the flag for the next month.
    if (_timer.time() >= payday && !std::exchange(_hasPaidMonthlyIncome, true)) PayMonthlyIncome();

    if (session().crisis) {
        // The display runs from 0 to 1 over the crisis. One from month 3 to month 5 stands at 0.5
        // when the year has reached month 4.
        View<CrisisView>().SetTime(InverseLerp(_crisisStartMonth, _crisisEndMonth, session().time / month));
    } else {
        // Nobody new is released during a crisis. Spawn keys that fall due meanwhile wait, and
        // then go one per tick.
        ReleaseDueResidents();
    }
}

void Game::StateMap::PayMonthlyIncome() {
    const int revenue = _game.GetMonthlyRevenue();
    // The month is copied into the message, so the text names the month that was paid even if it
    // is made after the month has moved on.
    _game.ChangeFunds(revenue, [month = session().month] {
        return ReplaceAll(Localize("Alert_Funds_Monthly_Income"), "[Previous Month]", MonthName(month));
    });
    thisYear().fundsEarned = SaturatingAdd(thisYear().fundsEarned, revenue);
    Log::Info("[Game] Month {} ended. New funds: {}", session().month + 1, session().funds);

    int funds = 0;
    int population = 0;
    for (int area = 0; area < std::ssize(map().expansions()); ++area) {
        // A plot without a construction gives null here and adds nothing to either sum.
        const ContentConstruction* built = _game.content.GetConstruction(session().GetExpansion(area).constructionId);
        funds += built ? built->monthlyFunds : 0;
        population += built ? built->monthlyPopulation : 0;
    }
    _game.ChangeFunds(funds, LocalizedMessage("Alert_Funds_Construction_Monthly"));
    _game.ChangePopulation(population, false, LocalizedMessage("Alert_Pop_Construction_Monthly"));
}

void Game::StateMap::HandleTimerComplete() {
    const Settings& settings = _game.settings();
    const bool isYearOver = session().month == DECEMBER;
    _hasPaidMonthlyIncome = false;
    // Must come before the month advances, because the month is the index.
    session().monthlyPopulation[session().month] = session().population;
    if (isYearOver) {
        EndYear();
    } else {
        _timer.Reset();
        _timer.Start();
        if (++session().month == DECEMBER) View<HUDView>().EnablePanicTimer();
    }

    // The tax effect comes before the approval test below, so a tax penalty can push approval
    // under the threshold and cost population in the same month.
    const int change = _game.CalculateReoccuringTaxApproval(session().salesTax, settings.monthlyTaxApproval);
    _game.ChangeApproval(change, true,
                         LocalizedMessage(change > 0 ? "Alert_Approval_Sales_Bonus" : "Alert_Approval_Sales_Penalty"));
    // A crisis starting or running out now would take the place of the year's end, and the clock is spent.
    if (!isYearOver) StartOrEndCrisisIfDue();
    if (session().approval < settings.lowApprovalPenaltyThreshold) {
        _game.ChangePopulation(-settings.lowApprovalPenalty, true, LocalizedMessage("Alert_Pop_Low_Approval"));
    }
}

void Game::StateMap::EndYear() {
    // The year may be ended early, so the month is moved to December whatever it was.
    session().month = DECEMBER;
    _nextState = &_flow.states().yearEnd;
    View<HUDView>().DisablePanicTimer();
}

void Game::StateMap::ReleaseDueResidents() {
    const Settings::Year& year = _game.settings().years[session().year];
    const auto& keys = year.spawnCurve.keys;
    // The first and last keys of the curve release nobody: with five keys, 1 to 3 are used. While
    // the town is full the due key is kept, and it is tried again when a place is free.
    if (_residentCount >= _game._maxResidents || _spawnIndex + 1 >= keys.size()) return;
    // A key's time is a share of the year, so 0.25 in a year of 360 seconds is due at 90.
    if (session().time < year.duration * keys[_spawnIndex].time) return;

    for (int left = RoundToInt(keys[_spawnIndex].value); left > 0; --left) {
        // If the limit is reached partway, the rest of this key's residents are dropped, since the
        // index still moves on.
        if (_residentCount == _game._maxResidents) {
            Log::Info("[Game] Reached max residents, skipping spawn.");
            break;
        }
        SpawnWithRequest();
    }
    SoundManager::PlaySFX("whistle");
    ++_spawnIndex;
}

void Game::StateMap::SpawnWithRequest() {
    // An empty deck sends nobody, so it takes no place.
    const std::optional<std::string> id = _game.GetRequest();
    if (!id) return;
    // A resident who finds no way in keeps the place, and the request, for the rest of the year.
    ++_residentCount;
    const ContentRequest& request = *_game.content.GetRequest(*id);
    Resident* resident = map().SpawnResident(request.bobbleVOGender);
    if (!resident) return Log::Warning("[Game] Unable to spawn new resident");

    session().GetRequest(*id).headId = resident->GetParts().front()->id();
    resident->onIgnored.Add(this, &StateMap::HandleResidentIgnored);
    resident->onRecycled.Add(this, &StateMap::HandleResidentRecycled);
    resident->SetRequest(id, CostAt(session().population, request, _game.settings().minMaxPopulation));
    Log::Info("[Game] Spawned new resident with request '{}'", *id);
}

void Game::StateMap::HandleResidentIgnored(Resident& resident) {
    // Unsubscribed first, so the same resident cannot cost approval twice. The count is not
    // lowered here but when the resident is recycled.
    resident.onIgnored.RemoveAll(this);
    SoundManager::PlaySFX("citizenignored");
    PlayRejectedVoice(resident);
    session().GetRequest(*resident.requestId()).state = Session::StateRequest::State::Ignored;
    _game.ChangeApproval(-_game.settings().residentIgnoredApprovalPenalty, true,
                         LocalizedMessage("Alert_Approval_Resident_Ignored"));
    LetGo(resident);
}

void Game::StateMap::HandleResidentRecycled(Resident& resident) {
    resident.onIgnored.RemoveAll(this);
    resident.onRecycled.RemoveAll(this);
    resident.onVanishComplete.RemoveAll(this);
    // Zombies carry no request and were never counted, so their leaving must not free a place.
    if (resident.requestId()) --_residentCount;
    std::erase(_zombieResidents, &resident);
    LetGo(resident);
}

void Game::StateMap::LetGo(const Resident& resident) {
    if (&resident != _resident) return;
    _resident = nullptr;
    CloseGuide();
    GetActiveRequestView().Hide();
}

void Game::StateMap::StartOrEndCrisisIfDue() {
    if (const ContentCrisis* crisis = _game.runningCrisis()) {
        // A crisis begun in month 3 with a duration of 2 ends as month 5 begins. Reaching this
        // point means that nobody resolved it, so it is reported as ignored.
        if (session().month < _crisisEndMonth) return;
        _nextState = &_flow.states().newspaper.Prepare(*crisis, CrisisResolutionType::Ignored, std::nullopt);
        _game.SetCrisis(std::nullopt);
    } else if (_canSpawnCrisis && _crisisStartMonth != -1 && session().month >= _crisisStartMonth) {
        // Only crises still available and present in the content can be drawn. If there are none,
        // nothing starts, and the test is made again next month.
        std::vector<CrisisType> unused;
        for (const auto& [type, name] : EnumMembers<CrisisType>()) {
            const bool isAvailable = session().GetCrisis(type).state == Session::StateCrisis::State::Available;
            if (isAvailable && _game.content.GetCrisis(type)) unused.push_back(type);
        }
        if (!unused.empty()) _game.SetCrisis(unused[Random::Index(unused)]);
    }
}

void Game::StateMap::HandleCrisisChanged(std::optional<CrisisType> crisis) {
    crisis ? StartCrisis(*crisis) : EndCrisis();
}

void Game::StateMap::StartCrisis(CrisisType crisis) {
    // The follower is released before the card is hidden and goes back to waiting, so the request
    // is not lost.
    if (Resident* follower = std::exchange(_resident, nullptr)) follower->FindNewWaitingPosition();
    GetActiveRequestView().Hide();
    map().player().StopFollowingPath();
    map().HideExpansionPurchase();
    map().DisablePlots();
    _canSpawnCrisis = false;
    if (const CrisisSettings* effects = _game.FindCrisisSettings(crisis)) StartCrisisEffects(*effects);

    // The planned month is replaced by the real one, so that the display starts at 0 even if the
    // crisis came late.
    _crisisStartMonth = session().month;
    _crisisEndMonth = session().month + _game.settings().crisisDuration;
    if (_crisisEndMonth > DECEMBER) Log::Error("[Game] Crisis will not end before the year is over!");
    session().GetCrisis(crisis).state = Session::StateCrisis::State::Active;
    for (Resident* resident : map().node().GetComponentsInChildren<Resident>()) resident->EnablePanicMode();

    View<CrisisView>().Show(_game.runningCrisis());
    View<CrisisView>().onMaximized.AddUnique(this, &StateMap::HandleCrisisMaximized);
    SoundManager::PlaySFX("bell");
    _game.PlayMusic(MusicType::Crisis);
    _nextState = &_flow.states().crisis;
    Log::Info("[Game] Started crisis '{}'", EnumName(crisis));
}

void Game::StateMap::StartCrisisEffects(const CrisisSettings& effects) {
    if (GameVersion().allowCustomCrisisScreenEffects) {
        _game.camController().ShiftColor(Color::Clear(), effects.tint, CRISIS_FADE);
        _game.camController().ShiftSaturation(1, effects.saturation, CRISIS_FADE);
        for (int i = 0; i < effects.zombieCount; ++i) {
            Resident* zombie = map().SpawnResident(static_cast<GenderType>(Random::Range(0, 2)));
            if (!zombie) continue;
            // Zombies get no onIgnored handler, as they have no request to be ignored. Both
            // handlers here are needed for them to be handed back and dropped from the list.
            zombie->onVanishComplete.Add(this, &StateMap::HandleZombieVanished);
            zombie->onRecycled.Add(this, &StateMap::HandleResidentRecycled);
            _zombieResidents.push_back(zombie);
        }
    }
    if (!effects.startSfx.empty()) SoundManager::PlaySFX(effects.startSfx);
    if (!effects.loopSfx.empty()) _crisisLoopSfx = SoundManager::PlaySFXLoop(effects.loopSfx);
}

void Game::StateMap::EndCrisis() {
    // The list is moved out before the loop, because a vanished zombie is erased from
    // _zombieResidents, and erasing from a vector while looping over it would break the loop.
    for (Resident* zombie : std::exchange(_zombieResidents, {})) zombie->Vanish();
    std::exchange(_crisisLoopSfx, {}).Stop();
    for (Resident* resident : map().node().GetComponentsInChildren<Resident>()) resident->DisablePanicMode();

    View<CrisisView>().Hide();
    View<CrisisView>().onMaximized.RemoveAll(this);
    map().ShowExpansionPurchase();
    map().EnablePlots();
    _game.camController().ShiftColor(Color::Clear(), CRISIS_FADE);
    _game.camController().ShiftSaturation(1, CRISIS_FADE);
    _game.PlayMusic(MusicType::Game);
    Log::Info("[Game] Crisis ended");
}

void Game::StateMap::HandleZombieVanished(Actor& actor) {
    _game.actorFactory().RecycleActor(actor);
    auto& zombie = static_cast<Resident&>(actor);
    // Raising this runs HandleResidentRecycled, which removes the zombie's handlers and its entry
    // in the list.
    zombie.onRecycled.Raise(zombie);
}
