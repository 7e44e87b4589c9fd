/// Keeps the label on its node showing the text of a key in the current language.
#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization_key.h"

class Label;

namespace Ostrand::Localization {

class LocalizedText : public Component {
public:
    /// Raised after each write to the label, so that a handler can fill in the text's placeholders.
    Event<> OnRefresh;

    const LocalizationKey& Key() const { return m_key; }
    /// Refreshes at once.
    void SetKey(LocalizationKey key);

    /// Does nothing while the component is disabled or has no key.
    void Refresh();
    Label& GetTextComponent();

    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { Refresh(); }

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void HandleLanguageChanged() { Refresh(); }

    LocalizationKey m_key;
    Handle<Label> m_text;
    const LocalizationLanguage* _shownLanguage = nullptr;
};

}  // namespace Ostrand::Localization
