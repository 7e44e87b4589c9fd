/// Election night: the department heads say goodbye, and the score is counted up under the result of the vote.
#pragma once

#include "framework/views/base_view.h"
#include "game_views/voiceover/vo_widget.h"

class Animator;
class Button;
class Label;
class NpcPortrait;

class GameEndView : public BaseView {
public:
    /// The player has confirmed leaving for the title screen.
    Event<> onReplay;

    using BaseView::Show;
    void Show(int approvalPoints, int requestPoints, int populationPoints);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void HandleServiceOn();
    void HandleContinue();
    void HandleSpeechOff();
    void HandleScorePanelOn() { StartRoutine(CountScore()); }
    void HandleCertificate();
    void HandleHideCertificate();
    void HandleReplay();

    Routine SpeakGoodbye();
    Routine CountScore();
    Routine CountUp(Label& label, int from, int to) const;

    Handle<Animator> _animator;
    Handle<Label> _textRequest;
    Handle<Label> _textPopulation;
    Handle<Label> _textApproval;
    Handle<Label> _textTotal;
    Handle<LocalizedText> _textBubbleContent;
    Handle<VOWidget> _textBubbleVoWidget;
    Handle<LocalizedText> _textWinBanner;
    Handle<Button> _buttonContinue;
    Handle<Button> _buttonReplay;
    Handle<Button> _buttonCertificate;
    std::vector<Handle<Node>> _departmentHeads;
    Handle<NpcPortrait> _centerOptionalDepartmentNpc;
    float _pointDuration = 1;

    int _approvalPoints = 0;
    int _requestPoints = 0;
    int _populationPoints = 0;
};
