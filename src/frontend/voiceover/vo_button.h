/// The button that speaks a text, and the node that shows it only in the languages that are spoken.
#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

namespace Varnel {

/// Beside a Button and a VOSource.
class VOButton : public Component {
    void OnCreate() override;
};

class VOButtonContainer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void Refresh();

    std::vector<std::shared_ptr<LocalizationLanguage>> supportedLanguages;
    bool isInitialized = false;
};

}  // namespace Varnel
