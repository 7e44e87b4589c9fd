/// Keeps the label on its node showing the text of a key in the current language.
#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization_key.h"
#include "framework/toolkit/format.h"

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

    /// Fills in the {0}, {1}, ... of the text just written. For a handler of OnRefresh.
    template <class... Arguments>
    void FillIn(const Arguments&... arguments) {
        Write(Utils::Format(written(), arguments...));
    }

    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { Refresh(); }

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void HandleLanguageChanged() { Refresh(); }
    const std::string& written();
    void Write(std::string text);

    LocalizationKey m_key;
    Handle<Label> m_text;
    const LocalizationLanguage* _shownLanguage = nullptr;
};

}  // namespace Ostrand::Localization
