#pragma once

#include <set>

#include "playtest/bots/bot.h"
#include "playtest/driver.h"

/// How one game went.
struct GameReport {
    bool finished = false;
    bool resumed = false;
    bool won = false;
    int approval = 0;
    int population = 0;
    int funds = 0;
    int score = 0;
    int requestsCompleted = 0;
    int crisesResolved = 0;
    int areasBought = 0;
    int structuresBuilt = 0;
    int playSeconds = 0;
    double wallSeconds = 0;
    int rssMiB = 0;
    std::vector<std::string> errors;
    std::set<std::string> missingTexts;
    std::set<std::string> overflowingLabels;

    std::string ToJson() const;
};

/// Lets a bot play whole games, from the launch or the title to the certificate and back to the title.
class GameRunner : public Object {
public:
    struct Options {
        /// careful, guesser, idle or monkey.
        std::string bot = "careful";
        BotChoices choices;
        int seed = 1;
        /// A picture of each new screen goes here.
        std::string shotFolder;
        /// Gives up the game once this year, counted from 1, is over and saved.
        std::optional<int> stopAfterYear;
        float monkeySeconds = 30 * 60;
    };

    GameRunner(Driver& driver, Options options);

    GameReport Play();

private:
    std::unique_ptr<Bot> MakeBot(std::string_view name);
    bool PlayToTheEnd(Bot& bot);
    void Observe();
    void NoteResult();
    void HandleAboutToTap();

    Driver& _driver;
    Options _options;
    GameReport _report;
    Handle<Object> _observedGame;
    std::set<std::string> _screensShot;
    size_t _errorsReported = 0;
    int _botsMade = 0;
};
