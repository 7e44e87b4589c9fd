/// The dialog for questions and notices. A button hides it and then runs its callback, which may show it again.
#pragma once

#include "framework/localization/localization_key.h"
#include "framework/views/base_view.h"

class Button;
class Label;

class GenericMessageView : public BaseView {
public:
    /// Rewrites the message each time it has been looked up, as after a change of language.
    using ContentRefresh = std::function<void(Label&)>;

    using BaseView::Show;
    /// A notice, with one button.
    void Show(LocalizationKey titleKey, LocalizationKey messageKey, LocalizationKey okayKey, Action onDismiss);
    /// A question. `useBlueNo` shows the two answers as equals; an empty `noKey` leaves only the yes button.
    void Show(LocalizationKey titleKey, LocalizationKey messageKey, LocalizationKey noKey, LocalizationKey yesKey,
              Action onCancel, Action onAccept, bool useBlueNo);
    void ShowWithRefresh(LocalizationKey titleKey, LocalizationKey messageKey, ContentRefresh onContentRefresh,
                         LocalizationKey noKey, LocalizationKey yesKey, Action onCancel, Action onAccept,
                         bool useBlueNo);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HideAndRun(Action& slot);

    Handle<LocalizedText> _header;
    Handle<LocalizedText> _content;
    Handle<Button> _noButton;
    Handle<Button> _yesButton;
    Handle<Button> _okayButton;

    Action _onOkayClick;
    Action _onNoClick;
    Action _onYesClick;
    ContentRefresh _localOnContentRefresh;
};
