/// The inside of a department, where the player may hand its head a request or a crisis. The view judges the outcome;
/// whoever listens applies it.
#pragma once

#include "engine/data/template.h"
#include "framework/views/base_view.h"
#include "game/content/content_records.h"

class Animator;
class Button;
class DepartmentRoom;
class FigureMount;
class Image;
class NpcPortrait;
class Resident;
namespace Pellam::VO {
class VOWidget;
}

class ServicesView : public BaseView {
public:
    /// The values of the animator's "SpeechType".
    enum class SpeechType { Normal, ApprovedGood, ApprovedBad, WrongDepartment, NoFunds };

    Event<const ContentRequest&, int /*cost*/> onRequestFulfilled;
    Event<const ContentRequest&> onRequestMismatched;
    Event<const ContentCrisis&> onCrisisResolved;
    Event<const ContentCrisis&> onCrisisMismatched;

    using BaseView::Show;
    /// A visit with nothing to assign.
    void Show(ServiceType service);
    void Show(ServiceType service, const ContentCrisis& crisis);
    void Show(ServiceType service, Resident& resident);
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    /// False, with an error, for a department that the edition lacks.
    bool Enter(ServiceType service);
    void ShowErrand(const LocalizationKey& titleKey, const LocalizationKey& descriptionKey, int cost, Color color);
    void SetFiguresVisible(bool visible);
    void WriteDuties();
    void WriteCost();

    /// A speech that every head makes, and one that each department words in its own way.
    void SayCommon(const std::string& key);
    void SayOwn(const std::string& baseKey);
    void Say(const std::string& key, std::string voiceSuffix);
    void React(SpeechType type);

    void HandleAssignClick();
    void RefuseForLackOfFunds();
    void HandleRequestOff();
    void JudgeRequest(const ContentRequest& request);
    void JudgeCrisis(const ContentCrisis& crisis);
    void HandleLeaveClick();

    Handle<Animator> _animator;
    Handle<Button> _buttonLeave;
    Handle<Button> _buttonAssign;
    Handle<DepartmentRoom> _room;
    Handle<FigureMount> _mountPlayer;
    Handle<FigureMount> _mountResident;
    Handle<Node> _mountNpcPortrait;
    TemplatePtr _prefabNpcPortrait;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textDescription;
    Handle<LocalizedText> _textContent;
    Handle<Pellam::VO::VOWidget> _deptHeadVoWidget;
    Color _requestColor;
    Color _crisisColor;
    Handle<Image> _headerBackground;
    Handle<Node> _crisisIndicator;
    std::vector<Handle<Image>> _impactIcons;
    Handle<LocalizedText> _textRequestCost;
    Handle<LocalizedText> _textRequestHeader;
    Handle<LocalizedText> _textRequestDescription;
    Handle<Pellam::VO::VOWidget> _requestDescriptionVoWidget;

    Handle<NpcPortrait> _npcPortrait;
    const ContentService* _service = nullptr;
    // The errand: at most one of the two, and what it costs.
    const ContentRequest* _request = nullptr;
    const ContentCrisis* _crisis = nullptr;
    int _cost = 0;
};
