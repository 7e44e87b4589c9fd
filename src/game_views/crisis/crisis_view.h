/// The card that announces a crisis, and then stays on screen as a tab whose timer drains while the crisis runs.
#pragma once

#include "engine/data/template.h"
#include "engine/render/sprite.h"
#include "framework/views/base_view.h"
#include "game/game_types.h"

class Animator;
class Button;
class DecisionSupportUI;
class Fader;
class FullTextPage;
class Image;
struct ContentCrisis;
namespace Pellam::VO {
class VOWidget;
}

class CrisisView : public BaseView {
public:
    Event<> onMinimized;
    Event<> onMaximized;

    using BaseView::Show;
    void Show(const ContentCrisis& crisis);
    /// For the result of a look-up: without a record it logs an error and shows the card unfilled.
    void Show(const ContentCrisis* crisis);
    void Hide() override;

    /// Whether the card has been put away to its tab.
    bool isMinimized() const;
    void EnableMaximize();
    void DisableMaximize();
    /// `elapsed` is the share of the crisis's time that has gone, from 0 to 1.
    void SetTime(float elapsed);

    DecisionSupportUI& decisionSupportUI() const { return *_decisionSupportUI; }

    void Describe(Fields& fields) override;

private:
    struct Illustration {
        void Describe(Fields& fields);

        std::vector<CrisisType> crises;
        SpritePtr sprite;
    };

    void OnCreate() override;
    void OnStart() override;

    void UpdateDescription();
    void HandleMinimize();
    void HandleMaximize();

    Handle<Animator> _animator;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textContent;
    Handle<LocalizedText> _textContentFullSize;
    Handle<Pellam::VO::VOWidget> _contentFullSizeVoWidget;
    Handle<FullTextPage> _fullTextPage;
    Handle<LocalizedText> _textCost;
    Handle<Button> _buttonContinue;
    Handle<Button> _buttonMaximize;
    Handle<LocalizedText> _textHeaderMaximize;
    Handle<Image> _timerFill;
    Color _startColor;
    Color _endColor;
    Handle<Image> _picture;
    std::vector<Illustration> _illustrations;
    Handle<DecisionSupportUI> _decisionSupportUI;
    TemplatePtr _prefabFader;

    int m_crisisCost = 0;
    Handle<Fader> _fader;
};
