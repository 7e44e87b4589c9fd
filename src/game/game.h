#pragma once

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "framework/audio/sound_interface.h"
#include "game/content/content_manager.h"
#include "game/editions/settings.h"
#include "game/editions/version_config.h"
#include "game/game_flow.h"
#include "game/session/session.h"

class ActorFactory;
class BaseRequestView;
class Camera;
class CameraController;
class DecisionSupportUI;
class Map;
class StaticMapRenderer;

/// The message of a meter change. It is asked for whenever it is shown, so it follows the language.
using TextFunction = std::function<std::string()>;

/// The text function that looks up one key.
TextFunction LocalizedMessage(LocalizationKey key);

/// The root of a run of the game: its content, its session, its rules and the events by which the map and the views
/// follow it. A change of edition destroys it along with its scene.
class Game : public Component {
public:
    /// `delta` is the change asked for, even where a bound made the stored change smaller.
    struct MeterData {
        int delta = 0;
        int oldValue = 0;
        int newValue = 0;
    };

    /// How the map looks and sounds during one crisis.
    struct CrisisSettings {
        CrisisType crisis = CrisisType::WetRecords;
        Color tint = Color::Clear();
        float saturation = 1;
        /// Extra residents, without requests, who panic on the map.
        int zombieCount = 0;
        std::string startSfx;
        std::string loopSfx;

        void Describe(Fields& fields);
    };

    // The states live in game/states.
    class Flow;
    class StateGame;
    class StatePreload;
    class StateTitle;
    class StateSetup;
    class StateMap;
    class StateRequest;
    class StateServices;
    class StateCrisis;
    class StateNewspaper;
    class StateConstruction;
    class StateYearEnd;
    class StateEndGame;

    static constexpr int CANVAS_PERSISTENT = 0;
    static constexpr int CANVAS_DYNAMIC = 1;
    static constexpr int CANVAS_LOADING = 2;
    /// By MusicType.
    static constexpr const char* MUSIC_NAMES[] = {"music2", "music1", "music4"};
    static const std::vector<std::string> PRELOAD_SOUNDS;
    static const LanguageCode ENGLISH;

    static inline Handle<Game> instance;

    ContentManager content;
    Session session;

    // Each is raised after the value has changed.
    Event<int /*oldYear*/, int /*newYear*/> onYearChanged;
    Event<float /*secondsIntoYear*/, float /*yearLength*/> onTimeChanged;
    Event<MeterData, bool /*isPenalty*/, const TextFunction&> onApprovalChanged;
    Event<MeterData, bool /*isPenalty*/, const TextFunction&> onPopulationChanged;
    Event<MeterData, const TextFunction&> onFundsChanged;
    Event<float /*oldRate*/, float /*newRate*/> onSalesTaxChanged;
    Event<float /*oldRate*/, float /*newRate*/> onPropertyTaxChanged;
    Event<bool /*muted*/> onMute;
    /// With nothing when the crisis is over.
    Event<std::optional<CrisisType>> onCrisisChanged;
    Event<const std::string&, CountyType> onCountyNameChanged;
    Event<int /*expansion*/, StructureType> onStructureBuilt;
    Event<> onAllGameViewsLoaded;
    Event<> onSaveGameLoaded;
    Event<> onExitToTitle;

    // Edition and tuning.

    /// Throws before an edition is chosen.
    static const VersionConfig& GameVersion();
    static bool HasGameVersion() { return instance && instance->_gameVersion; }
    static bool IsQuessa() { return GameVersion().versionCode == VersionConfig::QUESSA; }
    /// Throws for an unknown code.
    void SetGameVersion(std::string_view versionCode);

    const Settings& settings() const { return settings(session.difficulty); }
    const Settings& settings(DifficultyType difficulty) const;
    /// The cost and population that this game has dealt to an area.
    const Settings::ExpansionSettings& GetExpansionSettings(int expansion);
    const std::vector<ServiceType>& centerServices() const { return content.GetCenterServices(); }
    /// Null for a crisis without screen effects.
    const CrisisSettings* FindCrisisSettings(CrisisType crisis) const;

    /// Null while there is none.
    const ContentCrisis* runningCrisis() const { return session.crisis ? content.GetCrisis(*session.crisis) : nullptr; }
    /// The name of an analytics event of this edition.
    static std::string EventName(std::string_view suffix);

    // The scene.

    Map& map() const { return *_map; }
    ActorFactory& actorFactory() const { return *_actorFactory; }
    Camera& camMain() const { return *_camMain; }
    CameraController& camController() const { return *_camController; }
    StaticMapRenderer& staticMapRenderer() const { return *_staticMapRenderer; }
    Color zombieTint() const { return _zombieTint; }
    /// The most residents with requests that the clock lets onto the map at once.
    int maxResidents() const { return _maxResidents; }

    // Meters and rules, in game_rules.cpp. Funds stay at 0 or above, population at its minimum or above, approval
    // from 0 to 100, and tax rates from 0 to 1 in whole hundredths.

    static constexpr int MOST_APPROVAL = 100;
    /// A tax rate as the setters store it.
    static float BoundedRate(float rate);
    void StartNewGame(DifficultyType difficulty);
    void SetFunds(int value, const TextFunction& message);
    void SetPopulation(int value, bool isPenalty, const TextFunction& message);
    void SetApproval(int value, bool isPenalty, const TextFunction& message);
    void SetSalesTax(float value);
    void SetPropertyTax(float value);
    void SetYear(int value);
    void ChangeFunds(int delta, const TextFunction& message);
    void ChangePopulation(int delta, bool isPenalty, const TextFunction& message);
    void ChangeApproval(int delta, bool isPenalty, const TextFunction& message);
    void ChangeSalesTax(float delta) { SetSalesTax(session.salesTax + delta); }
    void ChangePropertyTax(float delta) { SetPropertyTax(session.propertyTax + delta); }
    /// Sets both rates, and moves approval by what residents make of the change.
    void ApplyTaxChange(float sales, float property);
    void SetCrisis(std::optional<CrisisType> crisis);
    void SetCountyName(std::string name, CountyType type);
    /// Does not ask whether the county can afford it.
    void BuildStructure(int expansion, const ContentConstruction& construction);

    int GetMonthlyRevenue() const { return GetMonthlyRevenue(session.salesTax); }
    int GetMonthlyRevenue(float tax) const;
    int GetYearlyRevenue() const { return GetYearlyRevenue(session.propertyTax); }
    int GetYearlyRevenue(float tax) const;
    /// The approval that moving from the present rates to these would win or lose.
    int CaculateImmediateTaxApproval(float sales, float property) const;
    /// Plus the amount for a low rate, minus the amount for a high one.
    int CalculateReoccuringTaxApproval(float tax, int amount) const;

    // The request deck, in request_deck.cpp.

    /// Logs an error and keeps the old deck when the content cannot fill a new one.
    void RebuildRequestList();
    /// Drops from a loaded deck what is not a request on the map or comes twice, and fills a deck that is then too
    /// short for the rest of the term from one dealt anew, which also gives those years their cost steps. False, with
    /// the error logged, when none can be dealt.
    bool MendRequestList(Session& target) const;
    /// Deals the next request and marks it active.
    std::optional<std::string> GetRequest();
    /// From 0 to 3 marks for a cost in that year.
    int GetRequestCostPoints(int year, int value);

    // Texts, in game_texts.cpp.

    /// Fills in [countyname], [titlefull] and the like. Every text of every language passes through it.
    std::string ParseString(const std::string& text) const;
    /// Which variant of a voice clip speaks this unprocessed text.
    std::string ParseVOTextForSuffix(const std::string& text);
    std::string ParseVOTextForSuffix(const LocalizationKey& key);
    /// "Pino County" or "Condado de Pino". The name goes in as it is given.
    static std::string FullCountyName(const std::string& name, CountyType type);
    /// Makes the texts speak of an official of this gender.
    static void SetPronouns(GenderType gender);
    /// The abbreviation of a month, counted from 0, in the current language.
    static std::string MonthName(int month);
    /// "$12,500" or "$12 500", by language.
    static std::string ParseCost(int cost, bool includeDollar);
    static std::string ParseCost(std::string_view text);
    /// "$25K" and "$1.25M", or "$25mil" and "$1,25M".
    static std::string AbbreviateNumber(int value, bool includeDollar);
    static std::string ParseAbbreviatedNumberString(std::string_view text);

    // Sound, in game_sound.cpp.

    void ToggleMute() { SetMute(!session.muted); }
    /// Moves the master switch of the saved settings with it. Sound comes back at the player's own volumes.
    void SetMute(bool muted);
    /// Each piece resumes where it last stopped.
    void PlayMusic(MusicType type);
    static void PlayRandomWoosh();

    // The flow of the game.

    /// Time on the title screen, or in another game, does not count as played.
    void StartCountingPlaytime();
    /// Adds the time played since the last call to the session.
    void UpdatePlaytime();
    /// Brings the play time up to date, and stores the session.
    void SaveGame();
    void ExitToTitle();
    void EndYear() { flow().EndYear(); }
    void EndGame() { flow().EndGame(); }
    IStateMap& stateMap() const { return flow().stateMap(); }

    // Defined by the map, in map/game_map_seam.cpp.

    /// For each expansion area, how many townships it has. Empty until content has loaded.
    std::vector<int> townshipCounts() const;
    bool AreThereNearbyResidents(Vec3 position, float distance, const Resident* ignore) const;
    /// Null while nobody follows the player.
    const ContentRequest* followerRequest() const;
    /// Fills in each part of the official's looks that the actor pools lack (ActorFactory::CompleteParts). False when
    /// they have no part to put in its place; true while there are no pools.
    bool CompleteOfficialParts(Session& target) const;

    // Defined by the views, in game_views/game_view_seam.cpp.

    /// Of the two request pop-ups, the one in use (which holds the follower's request) and the other one.
    static BaseRequestView& GetActiveRequestView();
    static BaseRequestView& GetInactiveRequestView();
    /// The department guide of the running crisis, or else that of the active request pop-up.
    DecisionSupportUI* GetActiveDecisionSupportUI() const;
    /// Whether a tutorial pop-up is up, which holds the map until it is closed.
    static bool IsTutorialShown();
    /// Shows the head-up display's clock as running again.
    static void EnableHUDTimer();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    IGameFlow& flow() const;
    void StopMusic();

    // In map/game_map_seam.cpp.
    void DescribeMap(Fields& fields);

    Handle<Map> _map;
    Handle<ActorFactory> _actorFactory;
    Handle<Camera> _camMain;
    Handle<CameraController> _camController;
    Handle<StaticMapRenderer> _staticMapRenderer;
    std::vector<std::shared_ptr<const Settings>> _settings;  // By DifficultyType.
    std::shared_ptr<const VersionConfigs> _versionConfigs;
    std::vector<CrisisSettings> _crisisScreenEffects;
    Color _zombieTint;
    Curve _buildingZoomCurve;
    Curve _buildingMoveCurve;
    float _buildingZoom = 4;
    int _maxResidents = 5;
    int _pointRequest = 1000;
    int _pointRequestMax = 100;
    int _pointPopulation = 1000;
    int _pointPopulationMax = 50000;
    int _pointApproval = 3000;

    const VersionConfig* _gameVersion = nullptr;
    MusicType _currentMusicType = MusicType::None;
    std::optional<SoundInterface> _currentMusic;
    std::array<float, std::size(MUSIC_NAMES)> _lastMusicTime{};
    Vec3 _mainCamCenterPos;
    DateTime _lastPlaytimeUpdate;
};
