/*
 * Runs the buying of areas and the growth of the townships inside them. A purchase request reaches
 * HandleExpansionPurchase, which checks the funds and passes the area's index to UnlockExpansion;
 * that shows the area, stores its townships' thresholds in the session, marks the purchase and
 * books the cost. UpdateTownshipGrowth compares the population with those thresholds. Ownership is
 * read from the session whenever it is needed, so one flag decides which areas can grow and which
 * are offered for sale. A population change that arrives while the map is hidden is only noted,
 * and Show plays it later.
 */
#include "engine/util/log.h"
#include "framework/audio/sound_manager.h"
#include "framework/names.h"
#include "game/game.h"
#include "map/areas/expansion.h"
#include "map/areas/township.h"
#include "map/map.h"
#include "map/static_map_renderer.h"

namespace {

/// Growth that happened out of sight is played this long after the map comes back.
constexpr float GROWTH_REPLAY_DELAY = 1;

// A township's thresholds, in population units above its place in the order of purchase.
constexpr int UNITS_TO_VILLAGE = 1;
constexpr int UNITS_TO_TOWN = 7;

bool IsPurchased(const Expansion& expansion) { return Game::instance->session.GetExpansion(expansion.id).isPurchased; }

}  // namespace

void Map::Show() {
    node().SetActive(true);
    // After a change out of sight, the old stages stay on view for a second and then change with
    // effects. Otherwise the stages are set at once and without effects.
    if (std::exchange(_populationChanged, false)) {
        StartRoutine(After(GROWTH_REPLAY_DELAY, [this] { UpdateTownshipGrowth(true); }));
    } else {
        UpdateTownshipGrowth(false);
    }
    HandleFundsChanged();
}

void Map::Reset() {
    HideCenterBuildings();
    for (Expansion* expansion : _expansions) {
        expansion->Hide();
        for (Township* township : expansion->townships()) {
            township->node().SetActive(false);
            township->Reset();
        }
        expansion->SetStructure(StructureType::None, false);
    }
}

void Map::UnlockExpansion(int expansionIndex) {
    Game& game = *Game::instance;
    Session& session = game.session;
    Expansion& expansion = *_expansions.at(expansionIndex);
    expansion.Show(true);
    expansion.HidePurchaseUI();

    const float unit = static_cast<float>(game.settings().townshipPopThresholdUnit);
    int townshipIndex = 0;
    for (Township* township : expansion.townships()) {
        auto& state = session.GetTownship(expansionIndex, townshipIndex++);
        township->SetStage(0, true);
        // With a unit of 100 and three townships bought before, the first threshold is 100 * (3 +
        // 1) = 400 and the second 100 * (3 + 7) = 1000; the next township gets 500 and 1100.
        state.threshold1 =
            RoundToInt(unit * static_cast<float>(SaturatingAdd(session.townshipIndex, UNITS_TO_VILLAGE)));
        state.threshold2 = RoundToInt(unit * static_cast<float>(SaturatingAdd(session.townshipIndex, UNITS_TO_TOWN)));
        session.townshipIndex = SaturatingAdd(session.townshipIndex, 1);
    }
    // The funds and population handlers recognise a bought area by this flag, so it and the
    // thresholds are stored before either figure changes.
    session.GetExpansion(expansionIndex).isPurchased = true;

    game.ChangeFunds(-expansion.cost(), LocalizedMessage("Alert_Funds_Expansion_Purchased"));
    game.ChangePopulation(expansion.population, false, LocalizedMessage("Alert_Pop_New_Area"));
    int& expenses = session.GetYear(session.year).onetimeExpenses;
    expenses = SaturatingAdd(expenses, expansion.cost());
    game.staticMapRenderer().UpdateTexture(false);
}

void Map::UpdateTownshipGrowth(bool useEffects) {
    Session& session = Game::instance->session;
    for (const Expansion* expansion : _expansions) {
        if (!IsPurchased(*expansion)) continue;
        int townshipIndex = 0;
        for (Township* township : expansion->townships()) {
            const auto& state = session.GetTownship(expansion->id, townshipIndex++);
            // With thresholds of 400 and 1000, a population of 399 gives stage 0, 400 gives 1 and
            // 1000 gives 2. The stage is worked out afresh, so it falls again when the population
            // does.
            const int stage = session.population < state.threshold1 ? 0 : session.population < state.threshold2 ? 1 : 2;
            township->SetStage(stage, useEffects);
        }
    }
}

void Map::ShowExpansionPurchase() {
    for (Expansion* expansion : _expansions) {
        if (!IsPurchased(*expansion)) expansion->ShowPurchaseUI();
    }
}

void Map::HideExpansionPurchase() {
    for (Expansion* expansion : _expansions) expansion->HidePurchaseUI();
}

void Map::EnablePlots() {
    for (Expansion* expansion : _expansions) expansion->EnablePlot();
}

void Map::DisablePlots() {
    for (Expansion* expansion : _expansions) expansion->DisablePlot();
}

void Map::HandlePopulationChanged() {
    if (node().activeInHierarchy()) {
        UpdateTownshipGrowth(true);
    } else {
        _populationChanged = true;
    }
}

void Map::HandleFundsChanged() {
    const int funds = Game::instance->session.funds;
    for (Expansion* expansion : _expansions) {
        if (IsPurchased(*expansion)) continue;
        funds < expansion->cost() ? expansion->DisablePurchase() : expansion->EnablePurchse();
    }
}

void Map::HandleStructureBuilt(int expansion, StructureType structure) {
    _expansions.at(expansion)->SetStructure(structure, true);
}

void Map::HandleExpansionExpandUI(Expansion& expansion) {
    for (Expansion* other : _expansions) {
        if (other != &expansion) other->RetractExpansionUI();
    }
}

void Map::HandleExpansionPurchase(Expansion& expansion) {
    // Funds equal to the cost are enough, just as in HandleFundsChanged. UnlockExpansion makes no
    // such check itself.
    if (Game::instance->session.funds < expansion.cost()) return;
    SoundManager::PlaySFX("buyroad");

    const auto place = std::find(_expansions.begin(), _expansions.end(), &expansion);
    if (place == _expansions.end()) return Log::Error("[Map] Invalid expansion!");
    UnlockExpansion(static_cast<int>(place - _expansions.begin()));
}
