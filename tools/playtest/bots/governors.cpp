/*
 * Decides what the bots do once the map is open, in three manners. CarefulBot weighs each request
 * against the funds, takes it or a crisis to the right department, and invests what is left over.
 * GuesserBot tries buildings at random. MonkeyBot replaces Act as a whole and sends random taps,
 * drags, texts and keys. CarefulBot's choices on the map, at a request and at a plot share the
 * helpers for money, so that one step does not undo another.
 */
#include "playtest/bots/governors.h"

#include "engine/platform/screen.h"
#include "engine/util/log.h"
#include "game/states/flow.h"
#include "map/areas/expansion.h"
#include "map/buildings/building.h"
#include "map/buildings/structure.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

Game& game() { return *Game::instance; }

// The resident must carry a request, and the content must know it, as both results are
// dereferenced.
const ContentRequest& RequestOf(const Resident& resident) { return *game().content.GetRequest(*resident.requestId()); }

/// Where the follower's request belongs, or else the crisis.
std::optional<ServiceType> RightDepartment() {
    if (const Resident* follower = game().stateMap().GetResident()) return RequestOf(*follower).service;
    if (game().session.crisis) return game().content.GetCrisis(*game().session.crisis)->service;
    return std::nullopt;
}

/// Those who can be talked to, the longest on the map first.
std::vector<Resident*> WaitingResidents() {
    std::vector<Resident*> residents = game().map().node().GetComponentsInChildren<Resident>();
    std::erase_if(residents, [](const Resident* resident) { return !resident->isInteractable(); });
    return residents;
}

/// The funds less what a crisis might cost, while this year's is near. Wide, for whatever a save holds.
int64_t SpareFunds(int monthsOfWarning) {
    Session& session = game().session;
    const int crisisMonth = game().settings().years[session.year].crisisStartMonth - 1;
    int reserve = 0;
    // With a crisisStartMonth of 6, crisisMonth is 5. One month of warning then holds money back
    // in month 4 only, three months in 2, 3 and 4. From month 5 on there is no reserve.
    if (session.month < crisisMonth && session.month + monthsOfWarning >= crisisMonth) {
        for (const auto& [type, name] : EnumMembers<CrisisType>()) {
            // Any type may come, so the dearest one that the content has sets the reserve.
            if (const ContentCrisis* crisis = game().content.GetCrisis(type)) reserve = std::max(reserve, crisis->cost);
        }
    }
    return int64_t{session.funds} - reserve;
}

// The floor of zero lets a free request pass even when the reserve is greater than the funds.
bool CanAfford(const Resident& resident) { return resident.requestCost() <= std::max<int64_t>(0, SpareFunds(1)); }

/// What can go into land and buildings, leaving two months' income for requests.
int64_t FundsToInvest() { return SpareFunds(3) - 2 * int64_t{game().GetMonthlyRevenue()}; }

/// The place in the list of the dearest construction within reach.
std::optional<int> BestOffer(int expansion) {
    const auto offers = Game::Flow::Find()->states().construction.Offers(expansion);
    std::optional<int> best;
    for (int i = 0; i < std::ssize(offers); ++i) {
        // Only a dearer offer replaces the best, so the first of equals wins. Nothing within reach
        // leaves it empty.
        if (offers[i]->cost <= FundsToInvest() && (!best || offers[i]->cost > offers[*best]->cost)) best = i;
    }
    return best;
}

}  // namespace

void CarefulBot::PlayMap() {
    const Resident* follower = game().stateMap().GetResident();
    if (follower && (follower->requestCost() > game().session.funds || RequestOf(*follower).impact < 0)) {
        Press("Request", {"Maximize"});  // Someone else's promise, to be answered again.
        return;
    }
    if (const std::optional<ServiceType> department = RightDepartment()) {
        // Without a follower the department can only have come from the crisis, so there is one to
        // dereference.
        const bool canPay = follower || game().content.GetCrisis(*game().session.crisis)->cost <= game().session.funds;
        if (canPay) TapOnMap(game().map().GetServiceBuilding(*department)->node());
        // Returns even when the money is short or the tap fails: no new request or purchase is
        // begun while a follower or a crisis waits.
        return;
    }
    for (const Resident* resident : WaitingResidents()) {
        // A request that was once too dear is passed over until it can be paid, or the bot would
        // keep opening the same one.
        const bool isPutOff = _unaffordable.contains(*resident->requestId()) && !CanAfford(*resident);
        if (!isPutOff && TapOnMap(resident->node())) return;
    }
    // Reached only when no waiting resident could be tapped, so requests come before land and
    // buildings.
    Invest();
}

bool CarefulBot::Invest() {
    const Expansion* cheapest = nullptr;
    for (const Expansion* expansion : game().map().expansions()) {
        const Session::StateExpansion& saved = game().session.GetExpansion(expansion->id);
        if (!saved.isPurchased) {
            if (!cheapest || expansion->cost() < cheapest->cost()) cheapest = expansion;
        } else if (saved.constructionId.empty()) {
            // No more land while a plot stands empty.
            return BestOffer(expansion->id) && TapOnMap(expansion->node().GetComponentInChildren<Structure>()->node());
        }
    }
    // There is no cheapest area once all are bought and built on.
    if (!cheapest || cheapest->cost() > FundsToInvest()) return false;
    return Press(cheapest->node(), "Buy") || Press(cheapest->node(), "Sign");
}

Bot::Answer CarefulBot::AnswerRequest(const Resident& resident, const ContentRequest& request) {
    if (request.impact < 0) return Answer::Reject;
    if (CanAfford(resident)) return Answer::Accept;
    // The insertion succeeds only for a new id, so each request is logged once. PlayMap reads the
    // same set to pass over those put off.
    if (_unaffordable.insert(request.id).second) Log::Info("[playtest] Cannot afford '{}'", request.id);
    // With 10,000 to spare and 20,000 a month the limit is 50,000: a request for 45,000 waits, one
    // for 60,000 is rejected.
    const bool isWithinTwoMonths = resident.requestCost() <= SpareFunds(1) + 2 * int64_t{game().GetMonthlyRevenue()};
    return isWithinTwoMonths ? Answer::Wait : Answer::Reject;
}

// False in the wrong department, which the base class then leaves without assigning.
bool CarefulBot::WantsToAssign() const { return RightDepartment() == Game::Flow::Find()->states().services.service(); }

std::optional<int> CarefulBot::ChooseConstruction() {
    // The same test made Invest open the plot, so the chooser is turned to the offer that was
    // found affordable there.
    return BestOffer(Game::Flow::Find()->states().construction.expansion());
}

void GuesserBot::PlayMap() {
    if (game().stateMap().GetResident() || game().session.crisis) {
        const std::vector<Building*> buildings = game().map().node().GetComponentsInChildren<Building>();
        // The building may well be the wrong one; a later move simply draws again.
        TapOnMap(buildings[_random.Range(0, static_cast<int>(buildings.size()))]->node());
        return;
    }
    for (const Resident* resident : WaitingResidents()) {
        if (TapOnMap(resident->node())) return;
    }
}

void MonkeyBot::Act() {
    // The list must not be empty, which is why `tappable` is checked before each pick.
    const auto pick = [this](const auto& items) { return items[_random.Range(0, static_cast<int>(std::size(items)))]; };
    const auto anywhere = [this] { return Vec2{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)} * Screen::size(); };

    const ScreenReport screen = _pilot.Look();
    std::vector<Vec2> tappable;
    for (const ScreenReport::Widget& widget : screen.widgets) {
        // The ways out of a game are many; taken as often as the rest, no game would get past January.
        const bool isRare = widget.path.find("OverlayView") != std::string::npos && _random.Range(0, 5) > 0;
        // A control of an overlay is kept about one time in five.
        if (widget.enabled && !isRare) tappable.push_back(widget.rect.center());
    }
    for (const ScreenReport::Target& target : screen.targets) {
        // Each target on the map has an even chance of joining the list.
        if (screen.state == "StateMap" && _random.Range(0, 2) == 0) tappable.push_back(target.position);
    }

    // Of 100 rolls about 78 tap something listed, 10 tap anywhere, 3 drag, 6 type and 3 press a
    // key. With nothing listed, the first 78 fall through to a tap anywhere.
    const int roll = _random.Range(0, 100);
    if (roll < 78 && !tappable.empty()) {
        onAboutToTap.Raise();
        _pilot.Tap(pick(tappable));
    } else if (roll < 88) {
        _pilot.Tap(anywhere());
    } else if (roll < 91) {
        const Vec2 from = tappable.empty() ? anywhere() : pick(tappable);
        _pilot.Drag(from, anywhere());
    } else if (roll < 97) {
        // Input that text handling may stumble over: none of it, too much, accents, another
        // script, and what looks like markup, placeholders or escapes.
        static const char* const TEXTS[] = {"W",   "WWWWWWWWWW", "ñ",        "Río ", " ",
                                            "<b>", "{0}",        "[gender]", "\"\\", "雨"};
        _pilot.Type(pick(TEXTS));
    } else {
        static constexpr Key KEYS[] = {Key::Return, Key::Escape, Key::Tab, Key::Backspace, Key::Space, Key::Left};
        _pilot.Press(pick(KEYS));
    }
    // Often the next tap comes in the middle of whatever this one set off; sometimes the game gets to move on.
    static constexpr int PAUSES[] = {0, 0, 1, 3, 8, 15, 30, 90};
    _pilot.Frames(pick(PAUSES));
}
