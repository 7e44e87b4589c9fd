/*
 * Lets a tester steer a running game with typed commands. ConsoleCommands::OnStart ties each
 * command name to a handler, which takes the typed arguments and returns the reply as text.
 * Handlers that answer later, start a routine or read the input line are methods of the component,
 * and the others are free functions. Bad input is answered with a text and changes nothing, while
 * endyear, endgame and startcrisis also throw unless the game is on the map.
 */
#include "game/states/console_commands.h"

#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "engine/util/time.h"
#include "framework/console/command_console.h"
#include "framework/localization/language_manager.h"
#include "game/states/flow.h"
#include "game_views/title/title_view.h"
#include "map/map.h"
#include "online/game_stack/varnel_connector.h"

namespace {

using Arguments = std::vector<std::string>;

constexpr const char* NEEDS_ONE = "Command requires 1 parameter!";

Game& game() { return *Game::instance; }
std::string NoMessage() { return {}; }

// A separator goes in front of an item only if the text already holds something, so three names
// give "a, b, c" and no items give an empty text.
template <class Items, class Name>
std::string Join(const Items& items, Name name) {
    std::string text;
    for (const auto& item : items) text.append(text.empty() ? "" : ", ").append(name(item));
    return text;
}

/// For the commands that steer a game from the map.
void RequireMapState() {
    // The states are single objects owned by the flow, so comparing addresses tells which one is
    // in force. The throw leaves the command at once, which is why the callers check before they
    // touch the session.
    Game::Flow& flow = *Game::Flow::Find();
    if (flow.state() != &flow.states().map) throw std::runtime_error("This command works only on the map.");
}

std::string SetService(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    const std::vector<ServiceType>& centers = game().centerServices();
    const std::string valid = "Valid services are " + Join(centers, EnumName<ServiceType>);
    const std::optional<ServiceType> service = ParseEnum<ServiceType>(arguments[0]);
    if (!service) return "Invalid service! " + valid;
    // A name can be a known service and still be absent from the center services, so parsing alone
    // does not decide.
    if (std::find(centers.begin(), centers.end(), *service) == centers.end()) {
        return "The service '" + arguments[0] + "' is not defined as a center service! " + valid;
    }
    game().map().SetService(*service);
    return "Service set to '" + arguments[0] + "'";
}

std::string UnlockExpansion(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    const int count = static_cast<int>(game().map().expansions().size());
    if (arguments[0] == "all") {
        for (int area = 0; area < count; ++area) game().map().UnlockExpansion(area);
        return "Unlocked all expansions";
    }
    const std::optional<int> number = ParseInt(arguments[0]);
    if (!number) return "Invalid expansion index!";
    // The command counts expansions from 1 and the map from 0. With six of them, "6" unlocks index
    // 5, while "0" and "7" are turned away.
    if (*number < 1 || *number > count) return "Expansion index out of range!";
    game().map().UnlockExpansion(*number - 1);
    return fmt::format("Unlocked expansion {}", *number);
}

std::string SetFunds(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    const std::optional<int> amount = ParseInt(arguments[0]);
    if (!amount) return "Invalid amount!";
    game().SetFunds(*amount, NoMessage);
    // Read back from the session instead of echoing the argument, so the reply shows what the game
    // made of it.
    return fmt::format("New funds: {}", game().session.funds);
}

std::string SetPopulation(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    const std::optional<int> amount = ParseInt(arguments[0]);
    if (!amount) return "Invalid value!";
    game().SetPopulation(*amount, false, NoMessage);
    return fmt::format("New population: {}", game().session.population);
}

std::string SetApproval(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    const std::optional<int> amount = ParseInt(arguments[0]);
    if (!amount) return "Invalid value!";
    if (*amount < 0 || *amount > 100) return "Invalid range! Value must be between 0 and 100.";
    game().SetApproval(*amount, false, NoMessage);
    return fmt::format("New approval: {}", game().session.approval);
}

// Puts fixed figures in the books, then uses up the requests that the year would still have
// brought. The year is ended last, so that it finds both done.
std::string EndYear(const Arguments&) {
    RequireMapState();
    Session& session = game().session;
    session.GetYear(session.year).fundsEarned = 3'200'000;
    session.GetYear(session.year).onetimeExpenses = 1'140'000;
    int count = game().settings().years.at(session.year).residentCount();
    for (const Session::StateRequest& request : session.GetRequestStates()) {
        // The condition counts as 1 or 0, so each request settled this year takes one off. With a
        // resident count of 20 and 14 settled, 6 ids are left to pop; a count of zero or less pops
        // none.
        count -= request.state != Session::StateRequest::State::Available && request.yearCompleted == session.year;
    }
    Log::Info("Removed {0} requests", count);
    for (int i = 0; i < count; ++i) session.PopRequestId();
    game().EndYear();
    return fmt::format("Year ended and removed {} requests", count);
}

// Fills the session with a made-up result, so that the ending can be reached without playing a
// whole term. All of it is written before the call to Game::EndGame, so that the ending starts
// from these figures.
std::string EndGame(const Arguments&) {
    RequireMapState();
    Session& session = game().session;
    session.population = 13370;
    session.playtime = TimeSpan::Parse("01:33:07");
    session.GetExpansion(0).isPurchased = true;
    session.GetExpansion(0).constructionId = "stadium";
    session.mismatchedRequests = 7;
    for (const int year : {0, 1}) {
        session.GetYear(year).fundsEarned = 1'000'000;
        session.GetYear(year).onetimeExpenses = 500'000;
    }
    using State = Session::StateRequest::State;
    int index = 0;
    for (const Session::StateRequest& request : session.GetRequestStates()) {
        // The split goes by position: of 100 requests the first 50 are rejected, the next 30
        // ignored and the last 20 complete. The loop sees them as const, hence the lookup by id to
        // change one.
        session.GetRequest(request.id).state = index < 50   ? State::Rejected
                                               : index < 80 ? State::Ignored
                                                            : State::Complete;
        ++index;
    }
    game().EndGame();
    return "Game Ended!";
}

std::string MockDisconnection(const Arguments&) {
    VarnelConnector::instance->SetConnected(false);
    VarnelConnector::instance->CancelHeartbeat();
    return "Disconnected!";
}

std::string MockConnection(const Arguments&) {
    VarnelConnector::instance->SetConnected(true);
    return "Reconnected!";
}

std::string StartCrisis(const Arguments& arguments) {
    if (arguments.empty()) return "Command requires one parameter!";
    const std::optional<CrisisType> crisis = ParseEnum<CrisisType>(arguments[0]);
    // A name that parses is not enough, as the content must hold that crisis too. Both are settled
    // before the map check, so a wrong id gets its answer in any state.
    if (!crisis || !game().content.GetCrisis(*crisis)) return "Invalid crisis id!";
    RequireMapState();
    // A running crisis is cleared first, so that the new one is set while there is none.
    if (game().session.crisis) game().SetCrisis(std::nullopt);
    game().SetCrisis(crisis);
    return "Started crisis " + arguments[0];
}

std::string PrintCounts(const Arguments&) {
    std::string text;
    int number = 0;
    int total = 0;
    for (const Settings::Year& year : game().settings().years) {
        int sum = 0;
        // Each key is rounded before it is added: keys of 1.4 and 1.4 make 2, where rounding their
        // sum of 2.8 would make 3.
        for (const Curve::Key& key : year.spawnCurve.keys) sum += RoundToInt(key.value);
        text += fmt::format("Year {}: {}, ", ++number, sum);
        total += sum;
    }
    return fmt::format("{}Total: {}", text, total);
}

std::string PrintRequests(const Arguments&) {
    const std::string text = Join(game().session.requestList, [](const std::string& id) { return id; });
    Log::Info("{}", text);
    return text;
}

std::string SetLanguage(const Arguments& arguments) {
    if (arguments.empty()) return NEEDS_ONE;
    LocalizationLanguage* language = LanguageManager::Instance->FindLanguage(arguments[0]);
    if (!language) return "Couldn't find language! " + arguments[0];
    LanguageManager::Instance->ChangeLanguage(*language);
    return "Language set to '" + arguments[0] + "'";
}

std::string SetSpeed(const Arguments& arguments) {
    // A missing argument and one that is no number both leave the optional empty, so a single test
    // answers both.
    const std::optional<float> factor = arguments.empty() ? std::nullopt : ParseFloat(arguments[0]);
    if (!factor || *factor < 0) return "incorrect speed format";
    if (*factor >= 17 || *factor == 0) return "Woah there, too fast! Max Speed is 16x and cannot be 0";
    Time::SetTimeScale(*factor);
    return fmt::format("Speed set to: {}x", *factor);
}

}  // namespace

void ConsoleCommands::OnStart() {
    _console = GetComponent<Ostrand::Console::CommandConsole>();
    auto& commands = _console->commands();
    commands.SetCommand("setservice", "setservice [service]: sets the map center service.", SetService);
    commands.SetCommand("unlockexpansion", "unlockexpansion [1-6|all]: unlocks the specified expansion.",
                        UnlockExpansion);
    commands.SetCommand("setfunds", "setfunds [amount]: adds the specified number of funds.", SetFunds);
    commands.SetCommand("setpopulation", "setpopulation [amount]: adds the specified amount of population.",
                        SetPopulation);
    commands.SetCommand("setapproval", "setapproval [amount]: adds the specified amount of approval.", SetApproval);
    commands.SetCommand("endyear", "endyear: ends the current year.", EndYear);
    commands.SetCommand("endgame", "endgame: ends the game.", EndGame);
    commands.SetCommand("mockdisconnection", "mockdisconnection: mocks a network failure.", MockDisconnection);
    commands.SetCommand("mockconnection", "mockconnection: mocks a network reconnection.", MockConnection);
    commands.SetCommand("login", "login [username] [password]: Login in to Varnel with the specified credentials.",
                        [this](const Arguments& arguments) { return Login(arguments); });
    commands.SetSecretArguments("login", 1);
    commands.SetCommand("startcrisis", "startcrisis [crisis id]: Starts the crisis with the specified id.",
                        StartCrisis);
    commands.SetCommand("printcounts", "prints request counts", PrintCounts);
    commands.SetCommand("printrequests", "prints requests", PrintRequests);
    commands.SetCommand("cheevos", "awards all acheivements", [this](const Arguments&) { return AwardAchievements(); });
    commands.SetCommand("language", "language [languageCode]: sets the game language", SetLanguage);
    commands.SetCommand("setlocalsave", "setlocalsave [saveJson] sets the anonymous player prefs save data",
                        [this](const Arguments&) { return SetLocalSave(); });
    commands.SetCommand("speed", "speed [factor]: sets the game's time scale", SetSpeed);
}

// The returned line says only that the attempt has begun. How it ends comes later through one of
// the two callbacks: success starts the routine that brings the title back, and failure adds a
// line to the console.
std::string ConsoleCommands::Login(const Arguments& arguments) {
    if (arguments.size() < 2) return "Command requires two parameters!";
    VarnelConnector::instance->Login(arguments[0], arguments[1],
                                     Guard(this, [this] { StartRoutine(ShowTitleAfterLogin()); }),
                                     Guard(this, [this] { _console->AddMessage("Login failed!"); }));
    return "Attempting to login...";
}

Routine ConsoleCommands::ShowTitleAfterLogin() {
    // Away from the title there is no title view, and hiding the others would leave an empty screen.
    if (const Handle<TitleView> title = ViewManager::instance->GetView<TitleView>()) {
        ViewManager::instance->HideAllViews();
        co_await EndOfFrame();
        title->Show();
    }
    _console->AddMessage("Login success!");
}

std::string ConsoleCommands::AwardAchievements() {
    const std::pair<const char*, const char*> stats[] = {{"Mismatched Requests", "9999999"},
                                                         {"Matched Requests", "9999999"},
                                                         {"Citizen Satisfaction", "100"},
                                                         {"Population", "9999999"},
                                                         {"Reserve Funds", "9999999"},
                                                         {"Buildings Constructed", "9999999"},
                                                         {"Stadium Built", "Yes"}};
    // The values are texts even for counts, since the list also holds a "Yes". All are set first
    // and then sent with one commit, whose outcome reaches the console through the callbacks.
    for (const auto& [name, value] : stats) VarnelConnector::instance->SetStat(name, value);
    VarnelConnector::instance->CommitStats(
        Guard(this, [this] { _console->AddMessage("Awarded achievements!"); }),
        Guard(this, [this] { _console->AddMessage("Failed to award achievements!"); }));
    return "awarding acheivements...";
}

std::string ConsoleCommands::SetLocalSave() {
    // The raw line, because parsing it into arguments would take the quotes out.
    const std::string& line = node().GetComponentInChildren<InputField>(Search::IncludeInactive)->text();
    // Keeps what follows the first space: setlocalsave {"a":1} leaves {"a":1}. Without a space,
    // find gives npos and adding 1 wraps to 0, so the whole line stays and fails the brace test
    // below, as it begins with the command's name.
    const std::string save = line.substr(line.find(' ') + 1);
    if (!save.starts_with('{')) return "Error: JSON was not provided!";
    if (!Preferences::SetString("anon", save)) return "Error: the save could not be stored!";
    // Reached only once the save is stored, so a refused one does not enable resuming. Away from
    // the title there may be no such view.
    if (TitleView* title = ViewManager::instance->GetView<TitleView>()) title->EnableResume();
    return "Save data set.";
}
