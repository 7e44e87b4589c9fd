/// A button that steps through the languages, and a pair of nodes of which the language picks one.
#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

/// Beside a Button. The language that it picks goes into the saved settings.
class ChangeLanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HandleClick();

    std::vector<std::shared_ptr<LocalizationLanguage>> languages;
    size_t idx = 0;
};

namespace RV::UI {

/// Shows the first group in the first of its languages, and the second group in any other.
class LanguageGroup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const LocalizationLanguage& language);

    std::vector<std::shared_ptr<LocalizationLanguage>> languages;
    Handle<Node> language1Group;
    Handle<Node> language2Group;
};

}  // namespace RV::UI
