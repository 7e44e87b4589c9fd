/// Lists a credit list, a row for each entry, above the logos. A name or title that is a text's key is translated.
#pragma once

#include "engine/data/template.h"
#include "framework/content/credit_list.h"
#include "frontend/panels/ui_root.h"

class Button;

namespace Varnel::UI {

class Credits : public UIRoot {
public:
    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;
    void HandleOpen() override { OpenWith(creditsToOn); }
    void HandleClose() override { CloseAfter(creditsToOff); }
    void AddRow(const Template& row, const std::vector<std::string>& texts);

    Handle<Button> closeButton;
    /// A row with two labels, for the name and the title.
    TemplatePtr personTemplate;
    /// A row with one label.
    TemplatePtr organizationTemplate;
    /// The rows become siblings of these two, ahead of them.
    Handle<Node> companyLogos;
    Handle<Node> footerSpacer;
    std::shared_ptr<const Ostrand::Content::CreditList> creditList;
    Handle<Timeline> creditsToOn;
    Handle<Timeline> creditsToOff;
};

}  // namespace Varnel::UI
