#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_types.h"
#include "game/session/saved_settings.h"
#include "game/session/time_span.h"

/// The state of one game, and its saved text. Its members are not checked or clamped: during play the meters change
/// through Game, which keeps their bounds and tells the listeners, and loading brings a save within them.
class Session {
public:
    static constexpr int VERSION_NUM = 2;
    static constexpr int MONTHS = 12;
    /// The most characters that the creation wizard lets a county name have.
    static constexpr int COUNTY_NAME_LIMIT = 16;

    struct StateBase {
        std::string id;
    };

    struct StateYear : StateBase {
        /// What the year began with, plus its tax income so far.
        int fundsEarned = 0;
        int onetimeExpenses = 0;
        /// The cost at which a request of this year shows a second cost mark.
        int costInterval = 0;
        /// The monthly income of everything built.
        int perkFunds = 0;

        /// What the year leaves to the next one. A debt is not carried over.
        int remainingFunds() const;
    };

    struct StateRequest : StateBase {
        enum class State { Available, Active, Rejected, Complete, Ignored };

        State state = State::Available;
        /// The year in which it was dealt, and then the year in which it was closed.
        int yearCompleted = -1;
        /// The head of the resident who brought it.
        std::string headId;
    };

    struct StateCrisis : StateBase {
        enum class State { Available, Active, Completed, Failed };

        State state = State::Available;
    };

    struct StateTutorial : StateBase {
        bool completed = false;
    };

    struct StateExpansion : StateBase {
        /// Which of the tuning's expansions gives its cost and population; -1 until they are dealt.
        int settingsIndex = -1;
        bool isPurchased = false;
        /// Empty for an empty plot.
        std::string constructionId;
    };

    struct StateTownship : StateBase {
        int stage = 0;
        /// The populations at which it shows its second and third stage.
        int threshold1 = 0;
        int threshold2 = 0;
    };

    struct StateConstruction : StateBase {
        /// -1 until it is built.
        int yearBuilt = -1;
    };

    /// Gives a new game's values, and fresh records for the present content, tuning and map. Custom settings stay,
    /// as do the player's looks, the property tax and the deck, which a new game sets later.
    void Reset();

    std::string Save() const;
    /// Returns false, and changes nothing, for a text that is not a usable save. Records that the save lacks get their
    /// defaults, and what lies beyond the bounds that play keeps is mended (session_repair.cpp), so that the game can
    /// be played to its end. Content must have loaded. The members that are not saved keep their values.
    [[nodiscard]] bool Load(std::string_view text);

    /// These throw std::out_of_range for something that the game does not have.
    StateYear& GetYear(int year);
    StateExpansion& GetExpansion(int expansion);
    /// Townships whose numbers (from 1) have the same product share a record; saves rely on it.
    StateTownship& GetTownship(int expansion, int township);
    StateTutorial& GetTutorial(TutorialType type);
    StateCrisis& GetCrisis(CrisisType type);
    StateRequest& GetRequest(std::string_view id);
    StateConstruction& GetConstruction(std::string_view id);

    const std::vector<StateRequest>& GetRequestStates() const { return _requests; }
    const std::vector<StateConstruction>& GetConstructions() const { return _constructions; }
    int CountCompletedRequests() const;
    int CountBuiltConstructions() const;

    /// Takes the next request off the deck.
    std::optional<std::string> PopRequestId();

    int year = 0;
    bool muted = false;
    int uid = 0;
    std::string timeStamp;
    TimeSpan playtime;
    /// The final score.
    int impactPoints = 0;
    /// As the player typed it: never put it into rich text unescaped.
    std::string countyName;
    CountyType countyType = CountyType::County;
    /// The department in the middle of the map.
    ServiceType service = ServiceType::NONE;
    int funds = 0;
    int population = 0;
    int approval = 0;
    float salesTax = 0;
    float propertyTax = 0;
    GenderType gender = GenderType::Male;
    TitleType title = TitleType::Executive;
    DifficultyType difficulty = DifficultyType::Normal;
    int townshipIndex = 1;
    int mismatchedRequests = 0;
    std::string headId;
    std::string torsoId;
    std::string legId;
    PMSavedSettings SavedSettings;
    /// The request deck, front first.
    std::vector<std::string> requestList;

    // Not saved: a continued game starts its year again.
    int month = 0;
    /// Seconds of play into the year.
    float time = 0;
    std::optional<CrisisType> crisis;
    std::array<int, MONTHS> monthlyPopulation{};

private:
    /// Lists the saved tables to a reader or a writer.
    template <class Self, class Visitor>
    static void VisitTables(Self& self, Visitor visit);

    void ResetRecords();
    bool FitsTheGame() const;
    /// False where a value can be neither kept nor mended.
    [[nodiscard]] bool Repair();

    std::vector<StateRequest> _requests;
    std::vector<StateCrisis> _crises;
    std::vector<StateYear> _years;
    std::vector<StateTutorial> _tutorials;
    std::vector<StateExpansion> _expansions;
    std::vector<StateTownship> _townships;
    std::vector<StateConstruction> _constructions;
};
