/*
 * Starts a new game and applies the rules for meters, taxes, crises and construction to the
 * session. The Change methods add a delta and hand the sum to the matching Set method, which
 * bounds it, stores it and then raises the event. StartNewGame instead writes the meters directly,
 * without raising their events, and needs a chosen edition for its analytics. The revenue and
 * approval calculations only read the session and the settings of its difficulty, so callers can
 * try out rates before applying them.
 */
#include <limits>

#include "engine/util/utf8.h"
#include "framework/analytics/analytics.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/toolkit/util.h"
#include "game/game.h"

namespace {

/// Stores the value within its bounds, and describes the change.
Game::MeterData Store(int& meter, int value, int least, int most = std::numeric_limits<int>::max()) {
    // Approval 95 set to 110 is stored as 100 and reported as delta 15, old 95, new 100.
    // std::clamp requires that least is not above most.
    const int oldValue = std::exchange(meter, std::clamp(value, least, most));
    // Subtracts in 64 bits, since the difference of two ints may not fit in an int.
    return {Saturate(int64_t{value} - oldValue), oldValue, meter};
}

}  // namespace

float Game::BoundedRate(float rate) { return static_cast<float>(RoundToInt(Clamp01(rate) * 100)) / 100; }

void Game::StartNewGame(DifficultyType difficulty) {
    // Carried over the reset, so that a new game does not undo the player's mute.
    const bool muted = session.muted;
    session.Reset();
    session.muted = muted;
    // Has to be set before the lines below, because settings() selects by the session's
    // difficulty.
    session.difficulty = difficulty;
    session.funds = settings().startingFunds;
    session.population = settings().startingPopulation;
    session.salesTax = settings().defaultTax;
    session.propertyTax = settings().defaultTax;
    session.approval = settings().startingApproval;
    session.GetYear(0).fundsEarned = settings().startingFunds;
    StartCountingPlaytime();

    // Deals each area an index that GetExpansionSettings later looks up. The counts are empty
    // until content has loaded, and then nothing is dealt.
    std::vector<int> order = Utils::Util::GetIntList(static_cast<int>(townshipCounts().size()));
    Utils::Util::ShuffleList(order);
    for (int area = 0; area < std::ssize(order); ++area) session.GetExpansion(area).settingsIndex = order[area];

    const std::string& language = LanguageManager::Instance->Current().languageCode().ToString();
    Analytics::Instance->LogEvent(EventName("_new_game_language"), "language", language);
    Analytics::Instance->LogEvent(EventName("_Difficulty_Selected"), "Difficulty", std::string(EnumName(difficulty)));
    Analytics::Instance->LogEvent(EventName("_start_game"));
}

void Game::SetFunds(int value, const TextFunction& message) {
    // Raised even when the bounds leave the value as it was, so listeners should compare old and
    // new.
    onFundsChanged.Raise(Store(session.funds, value, 0), message);
}

void Game::SetPopulation(int value, bool isPenalty, const TextFunction& message) {
    onPopulationChanged.Raise(Store(session.population, value, settings().minPopulation), isPenalty, message);
}

void Game::SetApproval(int value, bool isPenalty, const TextFunction& message) {
    onApprovalChanged.Raise(Store(session.approval, value, 0, MOST_APPROVAL), isPenalty, message);
}

void Game::SetSalesTax(float value) {
    const float oldRate = std::exchange(session.salesTax, BoundedRate(value));
    onSalesTaxChanged.Raise(oldRate, session.salesTax);
}

void Game::SetPropertyTax(float value) {
    const float oldRate = std::exchange(session.propertyTax, BoundedRate(value));
    onPropertyTaxChanged.Raise(oldRate, session.propertyTax);
}

void Game::SetYear(int value) {
    // Years count from 0, so with four years in the settings the last is 3. The settings must list
    // at least one, or the upper bound falls below the lower.
    const MeterData change = Store(session.year, value, 0, static_cast<int>(settings().years.size()) - 1);
    onYearChanged.Raise(change.oldValue, change.newValue);
}

void Game::ChangeFunds(int delta, const TextFunction& message) {
    // With funds of 300, a change of -500 asks for -200: 0 is stored, and the event still reports
    // a delta of -500.
    SetFunds(SaturatingAdd(session.funds, delta), message);
}

void Game::ChangePopulation(int delta, bool isPenalty, const TextFunction& message) {
    SetPopulation(SaturatingAdd(session.population, delta), isPenalty, message);
}

void Game::ChangeApproval(int delta, bool isPenalty, const TextFunction& message) {
    SetApproval(SaturatingAdd(session.approval, delta), isPenalty, message);
}

void Game::ApplyTaxChange(float sales, float property) {
    // Worked out before the rates are stored, because it compares the new rates with those in the
    // session; afterwards the difference would be zero.
    const int change = CaculateImmediateTaxApproval(sales, property);
    ChangeApproval(change, change < 0, LocalizedMessage("Alert_Approval_Tax_Change"));
    SetSalesTax(sales);
    SetPropertyTax(property);
}

void Game::SetCrisis(std::optional<CrisisType> crisis) {
    session.crisis = crisis;
    onCrisisChanged.Raise(crisis);
}

void Game::SetCountyName(std::string name, CountyType type) {
    session.countyName = std::move(name);
    session.countyType = type;
    onCountyNameChanged.Raise(session.countyName, type);
}

void Game::BuildStructure(int expansion, const ContentConstruction& construction) {
    // These three raise their events before the construction is recorded below. Listeners of
    // onStructureBuilt, raised last, find it in the session.
    ChangeApproval(construction.approval, false, LocalizedMessage("Alert_Approval_Construction"));
    ChangePopulation(construction.population, false, LocalizedMessage("Alert_Pop_Construction"));
    ChangeFunds(-construction.cost, LocalizedMessage("Alert_Funds_Construction_Cost"));

    session.GetExpansion(expansion).constructionId = construction.id;
    session.GetConstruction(construction.id).yearBuilt = session.year;
    Session::StateYear& year = session.GetYear(session.year);
    year.perkFunds = SaturatingAdd(year.perkFunds, construction.monthlyFunds);
    year.onetimeExpenses = SaturatingAdd(year.onetimeExpenses, construction.cost);

    SoundManager::PlaySFX(Utf8::ToLower(EnumName(construction.sound)));
    SoundManager::PlaySFX("constructbuilding");
    onStructureBuilt.Raise(expansion, construction.structure);
}

int Game::GetMonthlyRevenue(float tax) const {
    return RoundToInt(static_cast<float>(settings().averagePurchases) * tax * static_cast<float>(session.population));
}

int Game::GetYearlyRevenue(float tax) const {
    return RoundToInt(static_cast<float>(settings().averageProperty) * tax * static_cast<float>(session.population));
}

int Game::CaculateImmediateTaxApproval(float sales, float property) const {
    const auto effect = [](float rise, int perTenth) {
        // The setting is the approval lost per tenth of rate. With 10, a rise from 0.05 to 0.08
        // gives 0.03 / 0.1 * -10 = -3, and an equal cut gives +3.
        return RoundToInt(rise / 0.1f * static_cast<float>(-perTenth));
    };
    return SaturatingAdd(effect(sales - session.salesTax, settings().taxApprovalEffectSales),
                         effect(property - session.propertyTax, settings().taxApprovalEffectProperty));
}

int Game::CalculateReoccuringTaxApproval(float tax, int amount) const {
    // Both thresholds are inclusive, and a rate between them gives 0. The low one is tested first,
    // so it wins if a rate meets both.
    return tax <= settings().lowTaxThreshold ? amount : tax >= settings().highTaxThreshold ? -amount : 0;
}
