/// The pop-up in which a resident makes a request. Once accepted it stays on screen as a tab.
#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"
#include "framework/names.h"

class Animator;
class Button;
class DecisionSupportUI;
class FigureMount;
class FullTextPage;
class Image;
class Resident;
class UIActor;
struct ContentRequest;
namespace Pellam::VO {
class VOWidget;
}

class Request : public Component {
public:
    Event<> onAcceptRequest;
    Event<> onRejectRequest;
    Event<> onWait;
    Event<> onMaximize;
    Event<> onHide;

    bool isMinimized() const { return _isMinimized; }
    bool isClosing() const { return _isClosing; }
    DecisionSupportUI& decisionSupportUI() const { return *_decisionSupportUI; }
    UIActor& figure() const;

    /// The request is read aloud unless it is the one that this panel showed last.
    void Show(const Resident& resident);
    void Hide();
    /// Hides after the closing animation.
    void Close();
    void Minimize();

    void EnableMaximize();
    void DisableMaximize();

    void UpdateDescription();
    /// How many characters of a description this screen shows.
    static int GetMaxRequestLength();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Only the first tap on one of the three answers counts.
    void Answer(void (Request::*leave)(), const Event<>& answer);
    void WriteCost();

    Handle<Animator> _animator;
    Handle<Button> _buttonAccept;
    Handle<Button> _buttonReject;
    Handle<Button> _buttonWait;
    std::vector<Handle<Button>> _buttonMaximize;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textMaximize;
    Handle<LocalizedText> _textContent;
    Handle<LocalizedText> _textContentFullsize;
    Handle<Pellam::VO::VOWidget> _fullsizeVOWidget;
    Handle<FullTextPage> _fullTextPage;
    Handle<LocalizedText> _textCost;
    Handle<FigureMount> _uiActorMount;
    std::vector<Handle<Image>> _impactIcons;
    Handle<DecisionSupportUI> _decisionSupportUI;

    const ContentRequest* _request = nullptr;
    int _cost = 0;
    Vec2 _lastResolution;
    bool _isMinimized = false;
    bool _isClosing = false;
};
