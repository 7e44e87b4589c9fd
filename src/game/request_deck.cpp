/*
 * Deals the queue of requests that residents bring during a game and hands it out from the front.
 * A Dealer runs three steps over one deck of pointers into the loaded content: it lays out popular
 * paid requests by rising cost, inserts free ones, and exchanges some entries for unpopular ones
 * of similar cost. Deal turns the result into ids and, as the deck holds one request per resident
 * of the term, reads each year's stretch from it to set that year's cost step. Rebuilding replaces
 * the whole list, while mending keeps its valid entries and fills only the gap.
 */
#include <map>
#include <set>

#include "engine/util/log.h"
#include "framework/toolkit/util.h"
#include "game/game.h"

namespace {

using Pile = std::vector<const ContentRequest*>;

/// How near in cost an unpopular request must be to the one whose place it takes.
constexpr float SIMILAR_COST = 10000;

float MidCost(const ContentRequest* request) { return static_cast<float>(request->minCost + request->maxCost) * 0.5f; }
// The classes below do not overlap. A request with just one cost at zero belongs to none of them,
// nor does a paid one with an impact of 0, so neither is ever dealt.
bool HasCost(const ContentRequest& request) { return request.minCost > 0 && request.maxCost > 0; }
bool IsGood(const ContentRequest& request) { return request.impact > 0 && HasCost(request); }
bool IsBad(const ContentRequest& request) { return request.impact < 0 && HasCost(request); }
bool IsFree(const ContentRequest& request) { return request.minCost == 0 && request.maxCost == 0; }

void SortByCost(Pile& pile) {
    std::stable_sort(pile.begin(), pile.end(), [](auto* a, auto* b) { return MidCost(a) < MidCost(b); });
}

/// The centre departments that the player did not choose are not on the map.
bool IsEligible(const Game& game, const Session& session, ServiceType service) {
    const auto& centers = game.centerServices();
    return service == session.service || std::find(centers.begin(), centers.end(), service) == centers.end();
}

// A first year past the end of the tuning gives 0.
int CountResidents(const Settings& settings, int firstYear) {
    int count = 0;
    for (int year = firstYear; year < std::ssize(settings.years); ++year) count += settings.years[year].residentCount();
    return count;
}

// Erasing, rather than swapping with the last entry, keeps a pile in cost order, which the picks
// in DealGood rely on. The position must lie inside the pile.
const ContentRequest* Take(Pile& pile, int position) {
    const ContentRequest* request = pile[position];
    pile.erase(pile.begin() + position);
    return request;
}

/// Deals one game's deck: even over the departments, rising in cost, opening with free requests, and with a few
/// unpopular ones mixed in. A step that cannot be done logs why and returns false.
class Dealer {
public:
    Dealer(const Game& game, const Session& session)
        : _game(game), _session(session), _settings(game.settings(session.difficulty)) {}

    // The order matters. DealGood sorts and shuffles the whole deck, so the free requests must
    // come after it to keep their places, and SwapInBad chooses among the positions of the full
    // deck.
    bool Deal() { return DealGood() && AddFree() && SwapInBad(); }
    const Pile& deck() const { return _deck; }

private:
    bool IsEligible(ServiceType service) const { return ::IsEligible(_game, _session, service); }

    Pile Eligible(bool (*isOfClass)(const ContentRequest&)) const {
        Pile pile;
        for (const ContentRequest& request : _game.content.GetRequests()) {
            if (isOfClass(request) && IsEligible(request.service)) pile.push_back(&request);
        }
        return pile;
    }

    static bool Fail(const char* reason) {
        Log::Error("[Game] {}", reason);
        return false;
    }

    // Visits the departments in turn and takes one request from each, so that none gets ahead
    // while the piles last. It deals what the free requests leave over: of 40 residents, with 3
    // free requests at the start and 5 spread out, 32 are served here.
    bool DealGood() {
        const int wanted = CountResidents(_settings, 0) - _settings.requestFreeStart - _settings.requestFreeDistributed;
        if (wanted < 1) return Fail("Not enough requests!");

        // Sorting before the split leaves every department's pile in cost order too.
        Pile good = Eligible(IsGood);
        SortByCost(good);
        std::map<ServiceType, Pile> piles;
        for (const ContentRequest* request : good) piles[request->service].push_back(request);
        std::vector<ServiceType> rotation;
        for (const auto& [service, name] : EnumMembers<ServiceType>()) {
            if (service != ServiceType::NONE && IsEligible(service)) rotation.push_back(service);
        }

        size_t turn = 0;
        int pick = 0;  // Creeps up the piles together, and falls back to their cheap ends.
        while (std::ssize(_deck) < wanted) {
            // A department without a single good request gets an empty pile here, and leaves the
            // rotation just as an exhausted one does.
            Pile& pile = piles[rotation[turn]];
            if (pile.empty()) {
                Log::Warning("[Game] Out of good requests for department {}, skipping department from now on.",
                             EnumName(rotation[turn]));
                // The exchange gives the old turn to the erase and restarts at the first
                // department, so the index stays valid even when the last entry of the rotation
                // goes.
                rotation.erase(rotation.begin() + static_cast<int>(std::exchange(turn, 0)));
                if (rotation.empty()) return Fail("Out of good requests for all departments!");
                continue;
            }
            const int size = static_cast<int>(pile.size());
            // The pick is shared by all departments. At 7, a step of 2 overruns a pile of 9, and
            // the pick falls back to one of its three cheapest. The upper bound has to be
            // exclusive: a pile of one asks for Range(0, 1), which must give 0.
            pick += Random::Range(1, 3);
            if (pick >= size) pick = Random::Range(0, std::min(3, size));
            _deck.push_back(Take(pile, pick));
            turn = (turn + 1) % rotation.size();
        }

        SortByCost(_deck);
        // Shuffling inside consecutive groups varies the order but keeps the rise in cost from
        // group to group. Ten requests in groups of 4 give the bounds 0 to 4, 4 to 8 and 8 to 10.
        // The group size must be above 0, or the loop would not advance.
        for (int start = 0; start < wanted; start += _settings.requestGroupSize) {
            Utils::Util::ShuffleListRange(_deck, start, std::min(start + _settings.requestGroupSize, wanted));
        }
        return true;
    }

    bool AddFree() {
        Pile pool = Eligible(IsFree);
        const int opening = _settings.requestFreeStart;
        for (int i = 0; i < opening + _settings.requestFreeDistributed; ++i) {
            if (pool.empty()) return Fail("Out of valid free requests!");
            const ContentRequest* request = Take(pool, Random::Index(pool));
            // With an opening of 3, free requests hold positions 0 to 2 and a paid one holds 3.
            // The others go in from 4 on, so that paid request stays put and ends the opening run.
            const int position = i < opening ? 0 : Random::Range(opening + 1, static_cast<int>(_deck.size()));
            _deck.insert(_deck.begin() + position, request);
        }
        return true;
    }

    // Exchanges entries in place, so the deck keeps its length, on which the split into years
    // depends. Running out of unpopular requests with positions still to visit is a failure;
    // finding too few entries of similar cost only logs a warning.
    bool SwapInBad() {
        std::vector<int> positions = Utils::Util::GetIntList(static_cast<int>(_deck.size()));
        Utils::Util::ShuffleList(positions);
        Pile pool = Eligible(IsBad);
        int count = 0;
        for (const int position : positions) {
            if (count >= _settings.requestBadDistributed) return true;
            if (pool.empty()) return Fail("Out of valid bad requests!");
            const ContentRequest*& entry = _deck[position];
            const auto similar = std::find_if(pool.begin(), pool.end(), [&](const ContentRequest* bad) {
                return std::abs(MidCost(bad) - MidCost(entry)) < SIMILAR_COST;
            });
            if (similar == pool.end()) continue;
            Log::Info("Replaced {} ({}) with {} ({})", entry->id, MidCost(entry), (*similar)->id, MidCost(*similar));
            entry = *similar;
            // Leaving the pool keeps the same unpopular request from being dealt twice.
            pool.erase(similar);
            ++count;
        }
        if (count != _settings.requestBadDistributed) {
            Log::Warning("[Game] Only {} bad requests were added of {}", count, _settings.requestBadDistributed);
        }
        return true;
    }

    const Game& _game;
    const Session& _session;
    const Settings& _settings;
    Pile _deck;
};

/// Deals a deck for the whole term, as for a new game, and gives the years from `firstYear` on their cost steps, each
/// year taking as many requests as it brings residents. Nothing, with the error logged, when the content cannot fill
/// one.
std::optional<std::vector<std::string>> Deal(const Game& game, Session& session, int firstYear) {
    Dealer dealer(game, session);
    if (!dealer.Deal()) return std::nullopt;
    const Settings& settings = game.settings(session.difficulty);
    std::vector<std::string> ids;
    int year = 0;
    int inYear = 0;
    int dearest = 0;
    // With 3 residents in year 0 and 4 in year 1, the first three requests belong to year 0 and
    // the next four to year 1. If the dearest of a year costs 30000, its step becomes 10000. Years
    // before firstYear are still counted off to keep the place, but their steps stay as they were.
    for (const ContentRequest* request : dealer.deck()) {
        ids.push_back(request->id);
        dearest = std::max(dearest, RoundToInt(MidCost(request)));
        if (++inYear != settings.years.at(year).residentCount()) continue;
        if (year >= firstYear) session.GetYear(year).costInterval = dearest / 3;
        ++year;
        inYear = 0;
        dearest = 0;
    }
    return ids;
}

}  // namespace

// When dealing fails, the former list and cost steps remain, because Deal writes to the session
// only after the Dealer has succeeded.
void Game::RebuildRequestList() {
    if (std::optional<std::vector<std::string>> deck = Deal(*this, session, 0)) session.requestList = std::move(*deck);
}

// Returns false only when a fresh deck cannot be dealt, and by then the invalid entries are
// already gone from the target.
bool Game::MendRequestList(Session& target) const {
    std::set<std::string, std::less<>> kept;
    std::erase_if(target.requestList, [&](const std::string& id) {
        const ContentRequest* request = content.GetRequest(id);
        // An id enters the set only once it has proved valid, and a refused insertion marks a
        // repeat, so the first occurrence stays.
        return !request || !IsEligible(*this, target, request->service) || !kept.insert(id).second;
    });
    const int residents = CountResidents(settings(target.difficulty), target.year);
    if (std::ssize(target.requestList) >= residents) return true;

    // With 20 requests dealt and 12 residents still to come, the rotation puts entries 8 to 19
    // ahead of 0 to 7.
    std::optional<std::vector<std::string>> dealt = Deal(*this, target, target.year);
    if (!dealt) return false;
    // The part of the years to come goes first, and then that of the years played. Requests that the player has met
    // come last of all, so that they come back only when nothing else is left.
    std::rotate(dealt->begin(), dealt->end() - std::min(residents, static_cast<int>(dealt->size())), dealt->end());
    // The lookup throws for an id without a record, so the target's request records must be in
    // place before mending.
    std::stable_partition(dealt->begin(), dealt->end(), [&](const std::string& id) {
        return target.GetRequest(id).state == Session::StateRequest::State::Available;
    });
    // The new deck covers the whole term, so skipping the kept ids still leaves enough. If 12 are
    // needed, 9 are kept and 20 are dealt, at least 11 remain for the 3 gaps.
    for (std::string& id : *dealt) {
        if (std::ssize(target.requestList) < residents && !kept.contains(id)) {
            target.requestList.push_back(std::move(id));
        }
    }
    return true;
}

// The id leaves the list for good, and its record is no longer Available, so a later mending ranks
// it behind the requests not yet met.
std::optional<std::string> Game::GetRequest() {
    std::optional<std::string> id = session.PopRequestId();
    if (!id) {
        Log::Error("[Game] Out of requests!");
        return std::nullopt;
    }
    Session::StateRequest& request = session.GetRequest(*id);
    request.state = Session::StateRequest::State::Active;
    request.yearCompleted = session.year;
    return id;
}

// With a step of 10000, a value of 9999 gives 1 point, 10000 and 20000 give 2, and 20001 gives 3.
// The 64-bit step keeps its doubling from overflowing.
int Game::GetRequestCostPoints(int year, int value) {
    const int64_t interval = session.GetYear(year).costInterval;
    return value == 0 ? 0 : value < interval ? 1 : value <= 2 * interval ? 2 : 3;
}
