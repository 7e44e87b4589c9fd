/// Keeps the glossary of the current language, switches links on and off everywhere, and relays taps on them.
#pragma once

#include "engine/scene/component.h"
#include "framework/glossary/glossary.h"

namespace Varnel {

class GlossaryManager : public Component {
public:
    static inline Handle<GlossaryManager> Instance;

    /// Carries the term key of the link that was tapped.
    Event<const std::string&> OnRequestGlossary;
    Event<bool> OnLinksToggled;

    /// Null when the current language has no glossary.
    const Glossary* Current() const { return currentGlossary.get(); }

    bool LinksEnabled() const { return linksEnabled; }
    /// Raises OnLinksToggled even if nothing changes.
    void SetLinksEnabled(bool enabled);

    void RequestGlossary(const std::string& termKey) { OnRequestGlossary.Raise(termKey); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HandleLanguageChanged(const LocalizationLanguage& language);

    std::shared_ptr<const Glossary> currentGlossary;
    std::vector<std::shared_ptr<const Glossary>> availableGlossaries;
    bool linksEnabled = true;
};

}  // namespace Varnel
