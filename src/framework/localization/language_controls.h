/// Two controls that switch between a pair of languages.
#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization_key.h"

class Label;

namespace Varnel {

/// Beside a Slider: 0 chooses the first language and shows its group of nodes, and anything else the second.
class LanguageSlider : public Component {
public:
    void HandleValueChanged(float value);
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::shared_ptr<LocalizationLanguage> language1;
    std::vector<Handle<Node>> language1OnGroup;
    std::shared_ptr<LocalizationLanguage> language2;
    std::vector<Handle<Node>> language2OnGroup;
};

/// Beside a Button. Its label offers the other language, written in that language.
class LanguageToggleButton : public Component {
public:
    void HandleClick();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowOffer(); }
    LocalizationLanguage& OtherLanguage() const;
    void ShowOffer();

    Handle<Label> label;
    LocalizationKey labelKey = "Core/ChangeLanguage";
    std::shared_ptr<LocalizationLanguage> language1;
    std::shared_ptr<LocalizationLanguage> language2;
};

}  // namespace Varnel
