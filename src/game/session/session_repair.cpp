// What a loaded save may hold. A value beyond the bounds that play keeps is brought back within them, and a save that
// cannot be mended is refused, so that whatever loads can be played to its certificate. docs/online.md gives the rule.
#include <numeric>

#include "engine/ui/line_editor.h"
#include "engine/util/strings.h"
#include "engine/util/utf8.h"
#include "game/game.h"
#include "game/session/session.h"

namespace {

/// The most that one term could bring a county: every area with the structure that gives most, every popular request,
/// and the highest tax rates all along on that population. Nothing that was played lies beyond it.
struct Reach {
    int population = 0;
    int funds = 0;
    /// Of one month.
    int perkFunds = 0;
    /// Every wrong department tried for each request and crisis. More are possible, but nobody plays like that.
    int mismatches = 0;
};

int AtMost(double value) { return static_cast<int>(std::min(value, static_cast<double>(INT32_MAX))); }

Reach ReachOfATerm(const ContentManager& content, const Settings& settings) {
    const double years = static_cast<double>(settings.years.size());
    const double months = Session::MONTHS * years;
    const double areas = static_cast<double>(settings.expansions.size());
    double population = settings.startingPopulation;
    for (const Settings::ExpansionSettings& area : settings.expansions) population += std::max(area.population, 0);
    for (const ContentRequest& request : content.GetRequests()) population += std::max(request.popEffect, 0);
    double structure = 0;
    double perks = 0;
    for (const ContentConstruction& construction : content.GetConstructions()) {
        structure = std::max(structure, construction.population + months * construction.monthlyPopulation);
        perks = std::max(perks, areas * construction.monthlyFunds);
    }
    population += areas * structure;
    const double taxed = settings.maxTax * population;
    const double income =
        months * (settings.averagePurchases * taxed + perks) + years * settings.averageProperty * taxed;
    const double errands = static_cast<double>(content.GetRequests().size()) + years;
    const double wrongDepartments = std::max(static_cast<double>(content.GetServices().size()) - 1, 1.);
    return {AtMost(population), AtMost(settings.startingFunds + income), AtMost(perks),
            AtMost(errands * wrongDepartments)};
}

/// A rate as the tax adjuster can set it.
float PlayableRate(float rate, const Settings& settings) { return std::min(Game::BoundedRate(rate), settings.maxTax); }

/// The name as the creation wizard's field would have taken it.
std::string AsTyped(std::string_view name) {
    LineEditor field;
    field.SetLimit(Session::COUNTY_NAME_LIMIT);
    field.SetText(name);
    return std::string(Trim(Utf8::Encode(field.characters())));
}

}  // namespace

bool Session::FitsTheGame() const {
    const Settings& settings = Game::instance->settings(difficulty);
    const auto isTuned = [&](const StateExpansion& expansion) {
        return expansion.settingsIndex >= -1 && expansion.settingsIndex < std::ssize(settings.expansions);
    };
    const auto isDrawn = [](const StateTownship& township) { return township.stage >= 0 && township.stage <= 2; };
    return year >= 0 && year < std::min(std::ssize(settings.years), std::ssize(_years)) &&
           std::all_of(_expansions.begin(), _expansions.end(), isTuned) &&
           std::all_of(_townships.begin(), _townships.end(), isDrawn);
}

bool Session::Repair() {
    const Game& game = *Game::instance;
    const Settings& settings = game.settings(difficulty);
    const Reach reach = ReachOfATerm(game.content, settings);

    countyName = AsTyped(countyName);
    const std::vector<ServiceType>& centers = game.centerServices();
    if (!centers.empty() && std::find(centers.begin(), centers.end(), service) == centers.end()) {
        service = centers.front();
    }
    funds = std::clamp(funds, 0, reach.funds);
    population = std::clamp(population, settings.minPopulation, std::max(reach.population, settings.minPopulation));
    approval = std::clamp(approval, 0, Game::MOST_APPROVAL);
    salesTax = PlayableRate(salesTax, settings);
    propertyTax = PlayableRate(propertyTax, settings);
    // Each township that is unlocked counts one on.
    const std::vector<int> townships = game.townshipCounts();
    townshipIndex = std::clamp(townshipIndex, 1, 1 + std::accumulate(townships.begin(), townships.end(), 0));
    mismatchedRequests = std::clamp(mismatchedRequests, 0, reach.mismatches);

    for (StateYear& books : _years) {
        books.fundsEarned = std::clamp(books.fundsEarned, 0, reach.funds);
        books.onetimeExpenses = std::clamp(books.onetimeExpenses, 0, reach.funds);
        books.perkFunds = std::clamp(books.perkFunds, 0, reach.perkFunds);
        books.costInterval = std::max(books.costInterval, 0);
    }
    for (StateExpansion& expansion : _expansions) {
        if (!game.content.GetConstruction(expansion.constructionId)) expansion.constructionId.clear();
    }
    return game.CompleteOfficialParts(*this) && game.MendRequestList(*this);
}
