/*
 * Keeps a game's records in vectors that are searched by text id, and fills them for a new game.
 * ResetRecords creates a record for whatever the content, the tuning, the enumerations and the map
 * define; the getters only look records up and never add one. Numbers become text in the same way
 * when a table is filled and when it is searched, so both sides must change together.
 * Game::instance must be set before a reset.
 */
#include "game/session/session.h"

#include <stdexcept>

#include "engine/util/enum_names.h"
#include "game/game.h"

namespace {

// The reference points into the vector, so it must not be kept across a reset or a load, which
// refill or replace the tables.
template <class State>
State& Lookup(std::vector<State>& table, std::string_view id) {
    for (State& state : table) {
        if (state.id == id) return state;
    }
    throw std::out_of_range("[Session] There is no record '" + std::string(id) + "'");
}

// Skipping an id that is already present is what lets several townships share one record.
template <class State>
void AddOnce(std::vector<State>& table, std::string_view id) {
    if (std::none_of(table.begin(), table.end(), [&](const State& state) { return state.id == id; })) {
        table.emplace_back().id = id;
    }
}

// Expansion 1 with township 2 gives 2 * 3 = 6, and so does expansion 2 with township 1.
std::string TownshipKey(int expansion, int township) { return std::to_string((expansion + 1) * (township + 1)); }

}  // namespace

void Session::Reset() {
    const std::vector<ServiceType>& centerServices = Game::instance->centerServices();
    impactPoints = 0;
    playtime = {};
    countyName = "Northamptonshire";
    countyType = CountyType::County;
    year = 0;
    month = 0;
    difficulty = DifficultyType::Normal;
    service = centerServices.empty() ? ServiceType::NONE : centerServices.front();
    funds = 0;
    approval = 0;
    salesTax = 0;
    townshipIndex = 1;
    population = 0;
    // The language stays in use whichever control chose it, so the record must not forget it.
    if (!SavedSettings.isCustom) SavedSettings = {.languageCode = SavedSettings.languageCode};
    // This has to follow the settings above, since resetting them turns the master audio back on.
    muted = !SavedSettings.masterAudio;
    gender = GenderType::Male;
    title = TitleType::Executive;
    mismatchedRequests = 0;
    monthlyPopulation = {};
    ResetRecords();
}

void Session::ResetRecords() {
    const Game& game = *Game::instance;
    _constructions.clear();
    _requests.clear();
    _years.clear();
    _crises.clear();
    _tutorials.clear();
    _expansions.clear();
    _townships.clear();

    for (const auto& construction : game.content.GetConstructions()) AddOnce(_constructions, construction.id);
    for (const auto& request : game.content.GetRequests()) AddOnce(_requests, request.id);
    // The number of years comes from the Normal tuning at every difficulty, and GetYear throws for
    // an index beyond it.
    for (size_t i = 0; i < game.settings(DifficultyType::Normal).years.size(); ++i) AddOnce(_years, std::to_string(i));
    for (const auto& member : EnumMembers<CrisisType>()) AddOnce(_crises, member.name);
    for (const auto& member : EnumMembers<TutorialType>()) AddOnce(_tutorials, member.name);
    int expansion = 0;
    for (const int townships : game.townshipCounts()) {
        AddOnce(_expansions, std::to_string(expansion));
        for (int township = 0; township < townships; ++township) AddOnce(_townships, TownshipKey(expansion, township));
        ++expansion;
    }
}

Session::StateYear& Session::GetYear(int year) { return Lookup(_years, std::to_string(year)); }
Session::StateExpansion& Session::GetExpansion(int expansion) { return Lookup(_expansions, std::to_string(expansion)); }
Session::StateTutorial& Session::GetTutorial(TutorialType type) { return Lookup(_tutorials, EnumName(type)); }
Session::StateCrisis& Session::GetCrisis(CrisisType type) { return Lookup(_crises, EnumName(type)); }
Session::StateRequest& Session::GetRequest(std::string_view id) { return Lookup(_requests, id); }
Session::StateConstruction& Session::GetConstruction(std::string_view id) { return Lookup(_constructions, id); }

Session::StateTownship& Session::GetTownship(int expansion, int township) {
    return Lookup(_townships, TownshipKey(expansion, township));
}

int Session::CountCompletedRequests() const {
    return static_cast<int>(std::count_if(_requests.begin(), _requests.end(), [](const StateRequest& request) {
        return request.state == StateRequest::State::Complete;
    }));
}

// Year 0 is a valid building year, so only -1 means unbuilt.
int Session::CountBuiltConstructions() const {
    return static_cast<int>(std::count_if(_constructions.begin(), _constructions.end(),
                                          [](const StateConstruction& built) { return built.yearBuilt != -1; }));
}

std::optional<std::string> Session::PopRequestId() {
    if (requestList.empty()) return std::nullopt;
    std::string id = std::move(requestList.front());
    requestList.erase(requestList.begin());
    return id;
}

// Earnings of 50000 against expenses of 70000 leave 0, not -20000. Subtracting in 64 bits keeps
// extreme values from overflowing before they are brought back to an int.
int Session::StateYear::remainingFunds() const { return std::max(0, Saturate(int64_t{fundsEarned} - onetimeExpenses)); }
