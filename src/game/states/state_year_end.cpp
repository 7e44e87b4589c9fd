/*
 * Closes a year as a chain of views: hiding the newsletter opens the financial review, and hiding
 * the review leads to the next year or to the end of the game. The links are subscriptions to the
 * views' events, made just before a view is shown and dropped in Exit. While the review is open,
 * tax changes go straight to the game, and the yearly revenue is booked here together with its
 * effect on approval.
 */
#include "game/states/state_year_end.h"

#include "engine/util/log.h"
#include "framework/analytics/analytics.h"
#include "game/states/flow.h"
#include "game_views/finance/finance_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/year_end/year_end_view.h"
#include "map/map.h"
#include "map/static_map_renderer.h"
#include "online/game_stack/varnel_connector.h"

void Game::StateYearEnd::Enter() {
    StateGame::Enter();
    HideRequestViews();
    View<YearEndView>().onHide.Add(this, &StateYearEnd::HandleYearEndHidden);
    View<YearEndView>().Show();
    View<HUDView>().Hide();
    FreezeMap();
}

void Game::StateYearEnd::Exit() {
    FinanceView& review = View<FinanceView>();
    review.onHide.RemoveAll(this);
    // Added in the name of the game rather than of this state, so RemoveAll(this) does not reach
    // it.
    review.onTaxesChanged.Remove(&_game, &Game::ApplyTaxChange);
    review.onAddYearlyRevenue.RemoveAll(this);
    View<YearEndView>().onHide.RemoveAll(this);
    // Undoes the DisableTaxButton of HandleYearEndHidden, which would otherwise outlast this
    // state.
    View<HUDView>().EnableTaxButton();
}

// Years count from 0: with 4 entries in the settings, the last year is 3, since 3 + 1 == 4.
bool Game::StateYearEnd::isLastYear() const { return session().year + 1 == std::ssize(_game.settings().years); }

void Game::StateYearEnd::HandleYearEndHidden() {
    View<HUDView>().Show(false);
    View<HUDView>().DisableTaxButton();

    using Type = FinanceView::Type;
    Type mode = isLastYear() ? Type::EndOfYearLast : Type::EndOfYear;
    // The tutorial explains what is carried over, so it counts only in a year that has something left.
    if (bool& taught = session().GetTutorial(TutorialType::FinaceEndOfYear).completed; !taught) {
        // A reference into the session, so this marks the tutorial there. With no funds left it
        // stays false, and the next year end comes through here again.
        taught = thisYear().remainingFunds() > 0;
        // Year 0 is tested first, so it gets EndOfYearFirst even in a game of a single year.
        mode = session().year == 0 ? Type::EndOfYearFirst
               : isLastYear()      ? Type::EndOfYearLast
                                   : Type::EndOfYearTutorial;
    }

    FinanceView& review = View<FinanceView>();
    review.onHide.Add(this, &StateYearEnd::HandleFinanceHidden);
    review.onTaxesChanged.Add(&_game, &Game::ApplyTaxChange);
    review.onAddYearlyRevenue.Add(this, &StateYearEnd::HandleAddYearlyRevenue);
    review.Show(mode);
}

void Game::StateYearEnd::HandleAddYearlyRevenue() {
    const int revenue = _game.GetYearlyRevenue();
    _game.ChangeFunds(revenue, LocalizedMessage("Alert_Funds_Yearly_Income"));
    // Stops at the limit of the type instead of overflowing.
    thisYear().fundsEarned = SaturatingAdd(thisYear().fundsEarned, revenue);
    const int change = _game.CalculateReoccuringTaxApproval(session().propertyTax, _game.settings().yearlyTaxApproval);
    _game.ChangeApproval(
        change, true,
        LocalizedMessage(change > 0 ? "Alert_Approval_Property_Bonus" : "Alert_Approval_Property_Penalty"));
}

void Game::StateYearEnd::HandleFinanceHidden() {
    if (!isLastYear()) return StartNextYear();
    _game.UpdatePlaytime();  // No save follows the last year.
    if (VarnelConnector::instance->isLoggedIn()) SendStatistics();
    _nextState = &_flow.states().endGame;
}

void Game::StateYearEnd::StartNextYear() {
    // Taken before SetYear, because thisYear() gives the record of the new year afterwards.
    const Session::StateYear& lastYear = thisYear();
    _game.SetYear(session().year + 1);
    session().month = 0;
    // What was left over counts as earned in the new year: with 300 remaining, fundsEarned starts
    // at 300.
    thisYear().fundsEarned = lastYear.remainingFunds();
    thisYear().perkFunds = lastYear.perkFunds;

    map().DisableBasicMode();
    map().ShowExpansionPurchase();
    _game.staticMapRenderer().UpdateTexture(false);
    _nextState = &_flow.states().map.Reset();
    // The year has already moved on, so after the first one the event carries 1, while the log
    // below names year 2.
    Analytics::Instance->LogEvent(EventName("_Save_Point_Reached"), "Year_Ended", session().year);
    Log::Info("[Game] Started year {}", session().year + 1);
    // Comes after the changes above, so that the save holds the new year, month 0 and the carried
    // funds.
    _game.SaveGame();
}

void Game::StateYearEnd::SendStatistics() const {
    const int matched = session().CountCompletedRequests();
    Log::Info("[SEND STAT] Matched Requests = {}", matched);
    const std::pair<const char*, int> counts[] = {{"Mismatched Requests", session().mismatchedRequests},
                                                  {"Matched Requests", matched},
                                                  {"Citizen Satisfaction", session().approval},
                                                  {"Population", session().population},
                                                  {"Reserve Funds", session().funds},
                                                  {"Buildings Constructed", session().CountBuiltConstructions()}};
    VarnelConnector& connector = *VarnelConnector::instance;
    for (const auto& [name, count] : counts) connector.SetStat(name, std::to_string(count));
    // A yearBuilt of -1 means that it was not built, and then the stat is left unset rather than
    // sent as a no.
    if (session().GetConstruction("stadium").yearBuilt != -1) connector.SetStat("Stadium Built", "Yes");
    connector.CommitStats({}, {});
}
