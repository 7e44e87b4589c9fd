/// The panel that fades in over the title screen while a game is created or loaded.
#pragma once

#include "framework/localization/localization_key.h"
#include "frontend/panels/ui_root.h"

class CanvasGroup;
class Image;
class Label;

namespace Varnel::UI {

class Loader : public UIRoot {
public:
    float FadeDuration() const { return fadeDuration; }

    /// Progress runs from 0 to 1.
    void SetProgress(const LocalizationKey& key, float progress);
    /// The plain text is shown only if the panel has no loading messages of its own.
    void SetProgress(const std::string& text, float progress);

    void Describe(Fields& fields) override;

private:
    /// Shows one of the loading messages, other than the one shown last if there is a choice.
    void OnEnable() override;
    void HandleOpen() override;
    void HandleClose() override;
    void ShowPlainText(const std::string& text);
    void ShowProgress(float progress);
    Routine Fade(float from, float to);

    float fadeDuration = 0.5f;
    Handle<Image> progressBar;
    Handle<Label> progressPercent;
    Handle<LocalizedText> message;
    Handle<CanvasGroup> group;
    std::vector<std::string> loadingMessages;
    RoutineHandle _fadeIn;
};

}  // namespace Varnel::UI
