/*
 * Rewrites the label's own text so that its links carry the style's mark-up while links are live
 * and lose it when they are not. The label is both source and target, so the styling has to be
 * reversible. Refreshes follow from enabling, disabling, the links toggle and the localized text's
 * event, and a click on a live link becomes a request to GlossaryManager.
 */
#include "framework/glossary/glossed_text.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"

namespace Varnel {

std::shared_ptr<GlossedTextStyle> GlossedTextStyle::LoadResource(const std::string& path) {
    return LoadRecord<GlossedTextStyle>(path);
}

void GlossedTextStyle::Describe(Fields& fields) {
    fields("color", color);
    fields("tmpMarkupOpenTags", tmpMarkupOpenTags);
    fields("tmpMarkupCloseTags", tmpMarkupCloseTags);
}

// Only the exact wrapping of this style is found. Text styled with another colour or other tags
// keeps them, so strip with the old values before changing a style in use.
std::string GlossedTextStyle::Strip(std::string_view text) const {
    return ReplaceAll(ReplaceAll(text, LinkOpening(), "<link="), LinkClosing(), "</link>");
}

// Without the strip, a second call would find the link inside the earlier wrapping and wrap it
// again.
std::string GlossedTextStyle::Apply(std::string_view text) const {
    return ReplaceAll(ReplaceAll(Strip(text), "<link=", LinkOpening()), "</link>", LinkClosing());
}

std::string GlossedTextStyle::LinkOpening() const {
    return tmpMarkupOpenTags + "<color=#" + ToHexRgb(color) + "><link=";
}

// Closes in the reverse order of LinkOpening: link, colour, then the style's own tags. The two
// must be changed together.
std::string GlossedTextStyle::LinkClosing() const { return "</link></color>" + tmpMarkupCloseTags; }

void GlossedText::Describe(Fields& fields) {
    fields("linkStyle", linkStyle);
    if (!linkStyle) linkStyle = Resources::Load<GlossedTextStyle>(GlossedTextStyle::DEFAULT_PATH);
}

void GlossedText::OnCreate() {
    if (GlossaryManager::Instance)
        GlossaryManager::Instance->OnLinksToggled.Add(this, &GlossedText::HandleLinksToggled);
    if (auto* localized = GetComponent<LocalizedText>()) {
        localized->OnRefresh.Add(this, &GlossedText::HandleLocalizationUpdated);
    }
}

void GlossedText::Refresh(bool doLocalizedRefresh) {
    if (!textCached) textCached = GetComponent<Label>();
    if (textCached->text().empty() || !LanguageManager::Instance || !GlossaryManager::Instance) return;
    // If this refresh raises OnRefresh, the handler comes back here with false, so the calls do
    // not go round in a loop.
    if (auto* localized = GetComponent<LocalizedText>(); localized && doLocalizedRefresh) localized->Refresh();

    const bool live = LinksAreLive();
    if (linkStyle)
        textCached->SetText(live ? linkStyle->Apply(textCached->text()) : linkStyle->Strip(textCached->text()));
    textCached->SetRaycastTarget(live);
}

void GlossedText::HandleLocalizationUpdated() {
    if (node().activeInHierarchy()) Refresh(false);
}

void GlossedText::HandleLinksToggled() {
    if (node().activeInHierarchy()) Refresh(true);
}

void GlossedText::OnPointerClick(const PointerEvent& event) {
    if (!LinksAreLive()) return;
    if (const auto termKey = textCached->LinkAt(event.position)) GlossaryManager::Instance->RequestGlossary(*termKey);
}

bool GlossedText::LinksAreLive() const {
    // The component's own enabled state counts too, so one that is disabled on a still active node
    // answers no clicks.
    return enabled() && GlossaryManager::Instance && GlossaryManager::Instance->LinksEnabled();
}

}  // namespace Varnel
