// The members of Game that need the views' classes.

#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/request/request.h"
#include "game_views/request/request_view.h"

BaseRequestView& Game::GetActiveRequestView() {
    // With neither view in use this falls back to the second, while GetInactiveRequestView then
    // gives the first, so for the same state the two never return the same view.
    BaseRequestView& first = ViewManager::View<Request1View>();
    return first.isInUse() ? first : ViewManager::View<Request2View>();
}

BaseRequestView& Game::GetInactiveRequestView() {
    BaseRequestView& first = ViewManager::View<Request1View>();
    return first.isInUse() ? ViewManager::View<Request2View>() : first;
}

DecisionSupportUI* Game::GetActiveDecisionSupportUI() const {
    // During a crisis the request views are not consulted, even if the crisis view is absent and
    // the result is null.
    if (session.crisis) {
        const auto* card = ViewManager::instance->GetView<CrisisView>();
        return card ? &card->decisionSupportUI() : nullptr;
    }
    // GetActiveRequestView returns a reference and may need either view, so both must exist before
    // it is called.
    const bool areLoaded =
        ViewManager::instance->GetView<Request1View>() && ViewManager::instance->GetView<Request2View>();
    return areLoaded ? &GetActiveRequestView().request().decisionSupportUI() : nullptr;
}

bool Game::IsTutorialShown() { return ViewManager::IsShown<TutorialView>(); }

void Game::EnableHUDTimer() { ViewManager::View<HUDView>().EnableTimer(); }
