/*
 * Gathers the figures of a term from the session and lays them out on a sheet beside a figure of
 * the official. OfCurrentGame copies what it needs into a plain Content value, so that a sheet can
 * be filled again later without reading the session. SetContent keeps that value, rebuilds the
 * figure and writes the texts; RefreshForLanguage then writes those whose form depends on the
 * language, and runs again from the stored value when the language changes while the sheet is
 * enabled.
 */
#include "game_views/end_game/certificate.h"

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "engine/util/utf8.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/election.h"
#include "game/game.h"
#include "game_views/help/help_view.h"
#include "map/actors/actor_factory.h"

namespace {

constexpr int EXPANSION_COUNT = 6;

/// A year's `fundsEarned` includes what the year before left over, which must not be counted twice.
int TotalFundsEarned(Session& session, int yearCount) {
    // Summed in 64 bits and narrowed at the end, since several years together can exceed an int.
    int64_t total = session.GetYear(0).fundsEarned;
    for (int year = 1; year < yearCount; ++year) {
        const Session::StateYear& before = session.GetYear(year - 1);
        const int64_t carried = int64_t{before.fundsEarned} - before.onetimeExpenses;
        // Say year 0 earns 1000 and spends 300, so 700 is carried; if year 1 then records 1500, it
        // adds 800 and the total is 1800. A year not yet begun records 0, and the floor of 0 keeps
        // the carried 700 from being taken off.
        total += std::max<int64_t>(0, session.GetYear(year).fundsEarned - carried);
    }
    return Saturate(total);
}

/// Anything beyond 59 minutes, by however little, is written in hours: 59 min 30 s reads 0h 59m.
std::string PlaytimeText(TimeSpan playtime) {
    constexpr int64_t MOST_IN_MINUTES = 59 * 60 * TimeSpan::TICKS_PER_SECOND;
    const int64_t minutes = playtime.totalSeconds() / 60;
    const bool inHours = playtime.ticks > MOST_IN_MINUTES;
    // Both formats get hours and minutes: 3725 s gives 62 minutes, passed as 1 and 2.
    return Localize(inHours ? "CertificateView/Format/Hours" : "CertificateView/Format/Minutes", minutes / 60,
                    minutes % 60);
}

// Day and month are padded to two digits, and the parts go in separately so that the translation
// can set their order.
std::string DateText(DateTime::Calendar date) {
    return Localize("CertificateView/Format/Date", fmt::format("{:02}", date.day), fmt::format("{:02}", date.month),
                    std::to_string(date.year));
}

}  // namespace

Certificate::Content Certificate::Content::OfCurrentGame() {
    Game& game = *Game::instance;
    Session& session = game.session;
    // Fields not named here start from their defaults; the counters below rely on starting at 0.
    Content content{.playtime = session.playtime,
                    .impactPoints = session.impactPoints,
                    .date = Application::localNow(),
                    .difficulty = session.difficulty,
                    .wonElection = IsReelected(session.approval),
                    .countyName = session.countyName,
                    .countyType = session.countyType,
                    .service = session.service,
                    .approval = session.approval,
                    .population = session.population,
                    .fundsEarned = TotalFundsEarned(session, static_cast<int>(game.settings().years.size())),
                    .requestsMismatched = session.mismatchedRequests,
                    .headId = session.headId,
                    .torsoId = session.torsoId,
                    .legId = session.legId};

    for (int i = 0; i < EXPANSION_COUNT; ++i) {
        // A bool adds 0 or 1, so these lines count the expansions that meet the condition.
        content.expansionsUnlocked += session.GetExpansion(i).isPurchased;
        content.plotsFilled += !session.GetExpansion(i).constructionId.empty();
    }
    using State = Session::StateRequest::State;
    for (const Session::StateRequest& request : session.GetRequestStates()) {
        content.residentsIgnored += request.state == State::Ignored;
        content.residentsRejected += request.state == State::Rejected;
        if (request.state != State::Complete) continue;
        // Ignored, rejected and other unfinished requests stop above. A completed one must have an
        // id known to the content, and an impact of 0 counts as neither popular nor unpopular.
        const int impact = game.content.GetRequest(request.id)->impact;
        content.popularRequestsMatched += impact > 0;
        content.unpopularRequestsMatched += impact < 0;
    }
    return content;
}

void Certificate::Describe(Fields& fields) {
    fields.Require("mountAvatar", _mountAvatar);
    fields.Require("prefabActor", _prefabActor);
    fields.Require("textPlaytime", _textPlaytime);
    fields.Require("textImpactPoints", _textImpactPoints);
    fields.Require("textDate", _textDate);
    fields.Require("textCountyName", _textCountyName);
    fields.Require("textApproval", _textApproval);
    fields.Require("textPopulation", _textPopulation);
    fields.Require("textFundsEarned", _textFundsEarned);
    fields.Require("textExpansionsUnlocked", _textExpansionsUnlocked);
    fields.Require("textPlotsFilled", _textPlotsFilled);
    fields.Require("textPopularRequestsMatched", _textPopularRequestsMatched);
    fields.Require("textRequestsMismatched", _textRequestsMismatched);
    fields.Require("textUnpopularRequestsMatched", _textUnpopularRequestsMatched);
    fields.Require("textResidentsIgnored", _textResidentsIgnored);
    fields.Require("textResidentsRejected", _textResidentsRejected);
    fields.Require("textDifficulty", _textDifficulty);
    fields.Require("textElection", _textElection);
    fields.Require("textService", _textService);
    fields("reelectedKey", reelectedKey);
    fields("notReelectedKey", notReelectedKey);
}

void Certificate::OnCreate() {
    _actorFactory = &Game::instance->actorFactory();
    _uiActor = &Utils::Util::Mount<UIActor>(*_prefabActor, *_mountAvatar);
    _uiActor->SetFacing(Actor::Facing::FrontLeft);
    // The figure is taken off while help is open. The view manager may have no help view, and then
    // nothing is hooked up.
    if (HelpView* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.Add(this, [this] { _uiActor->node().SetActive(false); });
        help->onHide.Add(this, [this] { _uiActor->node().SetActive(true); });
    }
}

void Certificate::OnEnable() {
    LanguageManager::Instance->OnLanguageChanged.Add(this, &Certificate::RefreshForLanguage);
}

void Certificate::OnDisable() {
    // At shutdown the language manager may already be gone.
    if (LanguageManager::Instance) LanguageManager::Instance->OnLanguageChanged.RemoveAll(this);
}

void Certificate::OnDestroy() {
    if (_actorFactory) _actorFactory->RecycleActorParts(_uiActor);
}

void Certificate::SetContent(const Content& content) {
    activeContent = content;
    // A sheet can be filled more than once, so the parts of the last figure go back to the factory
    // before new ones are put on.
    _actorFactory->RecycleActorParts(_uiActor);
    _actorFactory->AssembleActor(*_uiActor, content.headId, content.torsoId, content.legId);

    _textDifficulty->SetKey(DifficultyTypeExtensions::ToDisplayKey(content.difficulty));
    _textElection->SetKey(content.wonElection ? reelectedKey : notReelectedKey);
    // With no record for the department, the text keeps what it showed before.
    if (const ContentService* service = Game::instance->content.GetService(content.service)) {
        _textService->SetKey(service->deptNameKey);
    }
    _textImpactPoints->SetText(std::to_string(content.impactPoints));
    _textApproval->SetText(fmt::format("{}%", content.approval));
    _textExpansionsUnlocked->SetText(fmt::format("{}/{}", content.expansionsUnlocked, EXPANSION_COUNT));
    _textPlotsFilled->SetText(fmt::format("{}/{}", content.plotsFilled, EXPANSION_COUNT));
    _textPopularRequestsMatched->SetText(std::to_string(content.popularRequestsMatched));
    _textRequestsMismatched->SetText(std::to_string(content.requestsMismatched));
    _textUnpopularRequestsMatched->SetText(std::to_string(content.unpopularRequestsMatched));
    _textResidentsIgnored->SetText(std::to_string(content.residentsIgnored));
    _textResidentsRejected->SetText(std::to_string(content.residentsRejected));
    RefreshForLanguage();
}

void Certificate::RefreshForLanguage() {
    // A default Content means that nothing has been set yet, so a language change before
    // SetContent writes nothing.
    if (activeContent == Content()) return;
    _textDate->SetText(DateText(activeContent.date.calendar()));
    _textPlaytime->SetText(PlaytimeText(activeContent.playtime));
    const std::string county = Game::FullCountyName(activeContent.countyName, activeContent.countyType);
    // Capitals come before the escape, so that they cannot change what the escape adds.
    _textCountyName->SetText(RichText::Escape(Utf8::ToUpper(county)));
    _textPopulation->SetText(Game::ParseCost(activeContent.population, false));
    _textFundsEarned->SetText(Game::ParseCost(activeContent.fundsEarned, true));
}
