/// The card on which a department head explains something, one spoken message at a time.
#pragma once

#include "engine/data/template.h"
#include "framework/localization/localization_key.h"
#include "framework/views/base_view.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/voiceover/vo_widget.h"

class Animator;
class Button;
class Fader;

class TutorialView : public BaseView {
public:
    using PostProcessor = std::function<std::string(const std::string&)>;

    using BaseView::Show;
    void Show(ServiceType service, NpcPortrait::ExpressionType expression, LocalizationKey message);
    /// Every message, in whichever language, passes through `onRefreshResult` if there is one.
    void Show(ServiceType service, NpcPortrait::ExpressionType expression, std::vector<LocalizationKey> messages,
              PostProcessor onRefreshResult);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowMessage(size_t index);
    void HandleRefresh();
    void HandleContinue();
    void HandleOff() { Hide(); }

    Handle<Animator> _animator;
    Handle<Node> _mountNpc;
    TemplatePtr _prefabNpcPortrait;
    TemplatePtr _prefabFader;
    Handle<Button> _buttonContinue;
    Handle<LocalizedText> _contentLocText;
    Handle<VOWidget> _voWidget;

    Handle<Fader> _fader;
    Handle<NpcPortrait> _npc;
    std::vector<LocalizationKey> _messages;
    size_t _messageIndex = 0;
    PostProcessor LocalOnRefreshResult;
};
