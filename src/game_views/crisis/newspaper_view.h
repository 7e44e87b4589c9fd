/// The front page that tells how a crisis ended.
#pragma once

#include <optional>

#include "engine/data/template.h"
#include "framework/views/base_view.h"
#include "game/game_types.h"

class Animator;
class Button;
class Fader;
class Label;
struct ContentCrisis;

class NewspaperView : public BaseView {
public:
    using BaseView::Show;
    /// `department` is the one that the crisis was sent to, if any. The page hides itself when it has been read.
    void Show(const ContentCrisis& crisis, CrisisResolutionType resolution,
              std::optional<ServiceType> department = std::nullopt);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void NameDepartment();

    Handle<Animator> _animator;
    Handle<Label> _textName;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textContent;
    Handle<LocalizedText> _textDate;
    Handle<LocalizedText> _textCaption;
    std::vector<Handle<Node>> _articleImages;  // By ContentCrisis::ArticleImage.
    Handle<Button> _buttonContinue;
    TemplatePtr _prefabFader;

    Handle<Fader> _fader;
    std::optional<ServiceType> _department;
};
