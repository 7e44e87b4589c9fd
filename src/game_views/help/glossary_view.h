/// The pop-up that defines a word when its glossary link is tapped.
#pragma once

#include "framework/views/base_view.h"

class Button;
class Label;
class Timeline;

class GlossaryView : public BaseView {
public:
    void Show() override;
    /// Plays the closing animation, and hides at its end.
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HandleRequest(const std::string& term);
    void ShowEntry();
    Routine Close_CR();

    Handle<Label> termField;
    Handle<Label> definitionField;
    Handle<Button> closeButton;
    Handle<Timeline> toOnTimeline;
    Handle<Timeline> toOffTimeline;
    int glossarySortingOrder = 10;

    std::string _term;
    RoutineHandle _closing;
    int oldParentSortingOrder = 0;
};
