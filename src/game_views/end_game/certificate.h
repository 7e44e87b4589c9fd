/// The sheet that records a term of office, with the official's picture. It is laid out once, for screen and printer.
#pragma once

#include "engine/data/template.h"
#include "engine/platform/date_time.h"
#include "framework/localization/localization_key.h"
#include "game/game_types.h"
#include "game/session/time_span.h"

class ActorFactory;
class Label;
class UIActor;

class Certificate : public Component {
public:
    struct Content {
        /// The game being played, as it stands now.
        static Content OfCurrentGame();

        bool operator==(const Content&) const = default;

        TimeSpan playtime;
        int impactPoints = 0;
        DateTime date;
        DifficultyType difficulty = DifficultyType::Normal;
        bool wonElection = false;
        std::string countyName;
        CountyType countyType = CountyType::County;
        ServiceType service = ServiceType::NONE;
        int approval = 0;
        int population = 0;
        int fundsEarned = 0;
        int expansionsUnlocked = 0;
        int plotsFilled = 0;
        int popularRequestsMatched = 0;
        int requestsMismatched = 0;
        int unpopularRequestsMatched = 0;
        int residentsIgnored = 0;
        int residentsRejected = 0;
        std::string headId;
        std::string torsoId;
        std::string legId;
    };

    void SetContent(const Content& content);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Writes the figures whose form depends on the language.
    void RefreshForLanguage();

    Handle<Node> _mountAvatar;
    TemplatePtr _prefabActor;
    Handle<Label> _textPlaytime;
    Handle<Label> _textImpactPoints;
    Handle<Label> _textDate;
    Handle<Label> _textCountyName;
    Handle<Label> _textApproval;
    Handle<Label> _textPopulation;
    Handle<Label> _textFundsEarned;
    Handle<Label> _textExpansionsUnlocked;
    Handle<Label> _textPlotsFilled;
    Handle<Label> _textPopularRequestsMatched;
    Handle<Label> _textRequestsMismatched;
    Handle<Label> _textUnpopularRequestsMatched;
    Handle<Label> _textResidentsIgnored;
    Handle<Label> _textResidentsRejected;
    Handle<LocalizedText> _textDifficulty;
    Handle<LocalizedText> _textElection;
    Handle<LocalizedText> _textService;
    LocalizationKey reelectedKey = "CertificateView/Stats/Reelected";
    LocalizationKey notReelectedKey = "CertificateView/Stats/NotReelected";

    Handle<UIActor> _uiActor;
    /// Where the figure's parts came from. It may be gone first when the scene is torn down.
    Handle<ActorFactory> _actorFactory;
    Content activeContent;
};
