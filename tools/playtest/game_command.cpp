/*
 * Plays whole games with a bot and sums each one up in a GameReport. Play makes the bot, and
 * PlayToTheEnd lets it act once a turn until the game ends, stalls or reaches the year to stop
 * after. NoteResult reads part of the report from the session, while event handlers fill in the
 * rest as the game runs. Play can be called again: it resets the report, but the counts of bots
 * and errors and the set of pictured screens carry over from game to game.
 */
#include "playtest/game_command.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/game_probe.h"
#include "engine/util/log.h"
#include "engine/util/time.h"
#include "framework/localization/localization_language.h"
#include "game/election.h"
#include "game/states/flow.h"
#include "game_views/title/title_view.h"
#include "map/map.h"
#include "playtest/bots/governors.h"
#include "playtest/memory_use.h"

namespace {

// Counted in game time, not wall time, since Milestone last changed.
constexpr double PATIENCE_SECONDS = 5 * 60;

// False also while the view does not exist.
bool IsAtTitle() {
    const TitleView* title = ViewManager::instance->GetView<TitleView>();
    return title && title->isShown();
}

/// Changes as the game gets on; going in and out of buildings is not getting on.
std::string Milestone() {
    const std::string state = CurrentStateName();
    const Session& session = Game::instance->session;
    const bool isBetweenYears = state == "StatePreload" || state == "StateTitle" || state == "StateSetup" ||
                                state == "StateYearEnd" || state == "StateEndGame";
    // The state is left blank during play, so entering a building changes nothing: month 7 of year
    // 2 reads " 2 7" on the map and inside. In a state from the list it reads like "StateYearEnd 2
    // 7".
    return fmt::format("{} {} {}", isBetweenYears ? state : "", session.year, session.month);
}

}  // namespace

// wallSeconds is rounded to hundredths, so 12.3456 is written as 12.35. Bytes in messages or
// labels that are not UTF-8 are replaced, since dump would otherwise throw and lose the report.
std::string GameReport::ToJson() const {
    const nlohmann::ordered_json json{{"finished", finished},
                                      {"resumed", resumed},
                                      {"won", won},
                                      {"approval", approval},
                                      {"population", population},
                                      {"funds", funds},
                                      {"score", score},
                                      {"requestsCompleted", requestsCompleted},
                                      {"crisesResolved", crisesResolved},
                                      {"areasBought", areasBought},
                                      {"structuresBuilt", structuresBuilt},
                                      {"playSeconds", playSeconds},
                                      {"wallSeconds", std::round(wallSeconds * 100) / 100},
                                      {"rssMiB", rssMiB},
                                      {"errors", errors},
                                      {"missingTexts", missingTexts},
                                      {"overflowingLabels", overflowingLabels}};
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

GameRunner::GameRunner(Driver& driver, Options options) : _driver(driver), _options(std::move(options)) {
    // The set holds one entry for each language and key, however often the text is missed.
    LocalizationLanguage::onMissingText.Add(this, [this](const LocalizationLanguage& language, std::string_view key) {
        _report.missingTexts.insert(fmt::format("{}: {}", language.languageCode().ToString(), key));
    });
    if (!_options.shotFolder.empty()) std::filesystem::create_directories(_options.shotFolder);
}

std::unique_ptr<Bot> GameRunner::MakeBot(std::string_view name) {
    // With seed 3, the bots made get 3000, 3001, 3002 and so on. Runners with neighbouring seeds
    // share no bot seed until one has made a thousand bots.
    const int seed = _options.seed * 1000 + _botsMade++;
    std::unique_ptr<Bot> bot;
    if (name == "careful") bot = std::make_unique<CarefulBot>(_driver, _options.choices, seed);
    if (name == "guesser") bot = std::make_unique<GuesserBot>(_driver, _options.choices, seed);
    if (name == "idle") bot = std::make_unique<Bot>(_driver, _options.choices, seed);
    if (name == "monkey") bot = std::make_unique<MonkeyBot>(_driver, _options.choices, seed);
    if (!bot) throw std::invalid_argument(fmt::format("There is no bot '{}'", name));
    bot->onAboutToTap.Add(this, &GameRunner::HandleAboutToTap);
    return bot;
}

GameReport GameRunner::Play() {
    // Two clocks are read: the game's advances with its frames, and this one tells how long they
    // took to run.
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = Time::unscaledTime();
    _report = {};
    std::unique_ptr<Bot> bot = MakeBot(_options.bot);
    // The monkey gets a span of game time and no goal; a careful bot then takes over from whatever
    // state it has left and plays on to the end.
    if (_options.bot == "monkey") {
        while (Time::unscaledTime() - start < _options.monkeySeconds) {
            Observe();
            bot->Act();
        }
        bot = MakeBot("careful");
    }
    _report.finished = PlayToTheEnd(*bot);
    // A finished game was already noted in StateEndGame. Noting it again at the title would set
    // won to false, as that depends on the state.
    if (!_report.finished) NoteResult();

    _report.playSeconds = static_cast<int>(Time::unscaledTime() - start);
    _report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    _report.rssMiB = ResidentMiB();
    const std::vector<std::string>& errors = _driver.errors();
    // The exchange returns how many errors earlier reports covered and stores the new total. With
    // 2 covered and 5 logged, the last 3 are copied. The first report includes the errors of the
    // start.
    _report.errors.assign(errors.begin() + std::exchange(_errorsReported, errors.size()), errors.end());
    return _report;
}

bool GameRunner::PlayToTheEnd(Bot& bot) {
    std::string milestone;
    double lastProgress = 0;
    // A game can also begin at the title, so being there counts as the end only once the bot has
    // seen the certificate.
    while (!(bot.hasSeenCertificate() && IsAtTitle())) {
        Observe();
        const std::string state = CurrentStateName();
        // Runs on each turn in this state, so the values kept are the last ones seen before the
        // game leaves it.
        if (state == "StateEndGame") NoteResult();
        // An empty option equals no year, so without one this stops no game.
        if (state == "StateMap" && Game::instance->session.year == _options.stopAfterYear) {
            _driver.Step(1);  // For the web service's copy to get there.
            return false;
        }
        // The exchange returns the old text, and the right-hand side refers to the variable, which
        // by then holds the new one. The first turn always differs from the empty text, which sets
        // lastProgress before it is used below.
        if (std::exchange(milestone, Milestone()) != milestone) lastProgress = Time::unscaledTime();
        if (Time::unscaledTime() - lastProgress > PATIENCE_SECONDS) {
            Log::Info("[playtest] The bot is stuck at {}", _driver.Look().ToJson({}));
            // Shot throws without graphics; the command line turns them on whenever this folder is
            // given.
            if (!_options.shotFolder.empty()) _driver.Shot(_options.shotFolder + "/stuck.png");
            return false;
        }
        bot.Act();
    }
    return true;
}

// A change of edition makes a new game object.
void GameRunner::Observe() {
    Game& game = *Game::instance;
    // Handlers are added once to each game object. Adding them on every turn would count one
    // crisis many times over.
    if (std::exchange(_observedGame, &game) == &game) return;
    game.onSaveGameLoaded.Add(this, [this] { _report.resumed = true; });
    game.onAllGameViewsLoaded.Add(this, [this] { _report.crisesResolved = 0; });
    // The event for the end of a crisis carries no type, so last remembers it from the start. The
    // end counts as resolved if it comes in the services state, at the service the crisis belongs
    // to; the comparison adds 1 or 0.
    game.onCrisisChanged.Add(this, [this, &game, last = CrisisType()](std::optional<CrisisType> crisis) mutable {
        last = crisis.value_or(last);
        Game::Flow& flow = *Game::Flow::Find();
        const Game::StateServices& services = flow.states().services;
        if (crisis || flow.state() != &services) return;
        _report.crisesResolved += game.content.GetCrisis(last)->service == services.service();
    });
}

void GameRunner::NoteResult() {
    Session& session = Game::instance->session;
    // A game given up midway is not won, whatever its approval.
    _report.won = CurrentStateName() == "StateEndGame" && IsReelected(session.approval);
    _report.approval = session.approval;
    _report.population = session.population;
    _report.funds = session.funds;
    _report.score = session.impactPoints;
    _report.requestsCompleted = session.CountCompletedRequests();
    // Zeroed here because this method runs many times in one game and the loop adds to the counts.
    // With a population of 0 the loop does not run and both stay 0.
    _report.areasBought = 0;
    _report.structuresBuilt = 0;
    for (int area = 0; area < std::ssize(Game::instance->map().expansions()) && session.population > 0; ++area) {
        _report.areasBought += session.GetExpansion(area).isPurchased;
        _report.structuresBuilt += !session.GetExpansion(area).constructionId.empty();
    }
}

void GameRunner::HandleAboutToTap() {
    // Collected at each tap, whether or not pictures are taken.
    for (std::string& label : ListOverflowingLabels()) _report.overflowingLabels.insert(std::move(label));
    if (_options.shotFolder.empty()) return;

    // A screen is new when its views or its controls are; the map, once a year.
    std::string name = CurrentStateName();
    for (const BaseView* view : ViewManager::instance->GetAllViews()) {
        const std::string type = view->typeName();
        if (view->isShown() && type != "HUDView" && type != "OverlayView") name += "-" + type;
    }
    // The map with no view but the HUD or overlay gives "StateMap 3", a key that is new once a
    // year. With another view open, the name has that view's type in it and the year is left out.
    std::string screen = name == "StateMap" ? fmt::format("{} {}", name, Game::instance->session.year) : name;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        // Only buttons inside views join the key, and by path, so a button whose text changes does
        // not make a new screen.
        if (widget.kind == "button" && widget.path.find("View/") != std::string::npos) screen += " " + widget.path;
    }
    if (!_screensShot.insert(screen).second) return;
    // The size is read after the insert, so pictures are numbered from 001 in the order their
    // screens were first seen.
    _driver.Shot(fmt::format("{}/{:03}-{}.png", _options.shotFolder, _screensShot.size(), name));
}
