#include "frontend/panels/credits.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"

namespace Varnel::UI {

void Credits::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields.Require("closeButton", closeButton);
    fields.Require("personTemplate", personTemplate);
    fields.Require("organizationTemplate", organizationTemplate);
    fields.Require("companyLogos", companyLogos);
    fields.Require("footerSpacer", footerSpacer);
    fields.Require("creditList", creditList);
    fields("creditsToOn", creditsToOn);
    fields("creditsToOff", creditsToOff);
}

void Credits::HandleInitialize() {
    closeButton->onClick.Add(this, &Credits::Close);
    for (const auto& entry : *creditList) {
        if (entry.Title.empty()) {
            AddRow(*organizationTemplate, {entry.Name});
        } else {
            AddRow(*personTemplate, {entry.Name, entry.Title});
        }
    }
    companyLogos->SetAsLastSibling();
    footerSpacer->SetAsLastSibling();
}

void Credits::AddRow(const Template& row, const std::vector<std::string>& texts) {
    const std::vector<Label*> labels = row.Instantiate(companyLogos->parent()).GetComponentsInChildren<Label>();
    for (size_t i = 0; i < texts.size(); ++i) {
        Label& label = *labels.at(i);
        if (LanguageManager::Instance && LanguageManager::Instance->Current().Contains(texts[i])) {
            label.node().GetOrAddComponent<LocalizedText>().SetKey(texts[i]);
        } else {
            label.SetText(texts[i]);
        }
    }
}

}  // namespace Varnel::UI
