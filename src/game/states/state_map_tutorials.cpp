/*
 * Picks the tutorial due on the map and puts it on screen. CheckTutorials goes down a fixed order
 * of conditions and claims the first that fits by setting its completed flag in the session. The
 * claimed one is shown at once or after a short wait held in _tutorialWait, which also blocks
 * further claims while it runs. Except for the tax tutorial, which the HUD shows itself, they end
 * in ShowTutorial, which passes text, speaker and expression to TutorialView.
 */
#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "framework/localization/language_manager.h"
#include "game/states/flow.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_view.h"
#include "map/residents/resident.h"

// Callers fill this by position, so the order of the fields matters: messages, speaker,
// expression, then the post-processor.
struct Game::StateMap::Tutorial {
    std::vector<LocalizationKey> messages;
    LegacyServiceType speaker = LegacyServiceType::ClerkRecords;
    NpcPortrait::ExpressionType expression = NpcPortrait::ExpressionType::Neutral;
    std::function<std::string(const std::string&)> postProcessor;
};

// Returns the negated old flag and sets it in the same step, so it is true on the first call and
// false after that. Callers must test it last in a condition: put first, it would use up a
// tutorial whose other conditions don't hold yet.
bool Game::StateMap::TakeTutorial(TutorialType type) {
    return !std::exchange(session().GetTutorial(type).completed, true);
}

// At most one for each visit to the map.
void Game::StateMap::CheckTutorials() {
    if (_tutorialWait.running() || IsShown<TutorialView>()) return;
    if (TakeTutorial(TutorialType::GameGoal)) {
        ShowTutorial({{"Tutorial_Game_Intro1", "Tutorial_Game_Intro2", "Tutorial_Game_Intro3"}});
    } else if (_resident && TakeTutorial(TutorialType::Department)) {
        ShowTutorialSoon(&StateMap::ShowDepartmentTutorial);
    } else if (session().crisis && TakeTutorial(TutorialType::Crisis)) {
        ShowTutorialSoon(&StateMap::ShowCrisisTutorial);
    } else if (session().year > 0 && TakeTutorial(TutorialType::TaxButton)) {
        View<HUDView>().ShowTaxTutorial();
    } else if (_fulfilledRequest && TakeTutorial(TutorialType::Approval)) {
        ShowTutorial({{"Tutorial_Approval1", "Tutorial_Approval2"}});
    }
}

void Game::StateMap::ShowDepartmentTutorial() {
    const ContentRequest* request = _game.followerRequest();
    if (!request) {
        // The follower was sent away during the wait, so the lesson is kept for the next one.
        session().GetTutorial(TutorialType::Department).completed = false;
        return;
    }
    const ContentService* service = _game.content.GetService(request->service);
    if (service) {
        Log::Info("service.replacementTextKey {}", service->replacementTextKey.ToString());
        Log::Info("request.serviceBulletKey {}", request->serviceBulletKey.ToString());
    } else {
        Log::Error("Service for request is not supported in this version of the game!");
    }
    // Runs when the view processes a text, not here, so both content pointers must stay valid
    // until then. A null service still gives a tutorial, with a fixed text for the department.
    const auto nameDepartmentAndDuty = [request, service](const std::string& text) {
        const std::string department = service ? Localize(service->replacementTextKey) : "NO VALID SERVICE DEPARTMENT";
        return ReplaceAll(ReplaceAll(text, "[department]", department), "[servicebullet]",
                          Localize(request->serviceBulletKey));
    };
    ShowTutorial({.messages = {"Tutorial_Department1"}, .postProcessor = nameDepartmentAndDuty});
}

void Game::StateMap::ShowCrisisTutorial() {
    const ContentCrisis* crisis = _game.runningCrisis();
    if (!crisis) return;
    ShowTutorial({{crisis->tutorialKey}, crisis->tutorialDeptHeadLegacyId, NpcPortrait::ExpressionType::Disappointed});
}

void Game::StateMap::ShowConstructionTutorial() { ShowTutorial({{"Tutorial_Construction"}, LegacyServiceType::Works}); }

void Game::StateMap::ShowTutorial(const Tutorial& tutorial) {
    View<TutorialView>().Show(GameVersion().npcDepartmentHeads.Convert(tutorial.speaker), tutorial.expression,
                              tutorial.messages, tutorial.postProcessor);
    RefreshClock();
}

// Gives the card that was just put away time to get there.
void Game::StateMap::ShowTutorialSoon(void (StateMap::*show)()) {
    // The exit check is made when the wait ends, since the player may have started to leave in the
    // meantime.
    _tutorialWait.Replace(&_flow, After(1, [this, show] {
        if (!_flow.isExitingToTitle()) (this->*show)();
    }));
}
