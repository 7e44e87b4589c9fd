/*
 * Turns a slider or a button into a switch between two languages, both by way of LanguageManager.
 * The slider takes the choice from its value and swaps two groups of nodes to match. The button
 * keeps no record of which language is active and works out its target from the current one each
 * time.
 */
#include "framework/localization/language_controls.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/localization/language_manager.h"

namespace Varnel {

void LanguageSlider::Describe(Fields& fields) {
    fields.Require("language1", language1);
    fields("language1OnGroup", language1OnGroup);
    fields.Require("language2", language2);
    fields("language2OnGroup", language2OnGroup);
}

void LanguageSlider::OnStart() {
    Handle<Slider>(GetComponent<Slider>())->onValueChanged.Add(this, &LanguageSlider::HandleValueChanged);
}

void LanguageSlider::HandleValueChanged(float value) {
    const bool first = value == 0;
    // This runs for every value reported, so a move from 0.4 to 0.6 chooses the second language
    // again and raises the language event again.
    LanguageManager::Instance->ChangeLanguage(first ? *language1 : *language2);
    for (const Handle<Node>& member : language1OnGroup) member->SetActive(first);
    for (const Handle<Node>& member : language2OnGroup) member->SetActive(!first);
}

void LanguageToggleButton::Describe(Fields& fields) {
    fields.Require("label", label);
    fields("labelKey", labelKey);
    fields.Require("language1", language1);
    fields.Require("language2", language2);
}

void LanguageToggleButton::OnCreate() {
    Handle<Button>(GetComponent<Button>())->onClick.Add(this, &LanguageToggleButton::HandleClick);
}

void LanguageToggleButton::HandleClick() {
    LanguageManager::Instance->ChangeLanguage(OtherLanguage());
    // Has to follow the change: OtherLanguage now gives the language just left, so the label
    // offers the way back.
    ShowOffer();
}

LocalizationLanguage& LanguageToggleButton::OtherLanguage() const {
    // Compares addresses, not codes. If the current language is neither of the pair, the first one
    // is offered.
    return &LanguageManager::Instance->Current() == language1.get() ? *language2 : *language1;
}

void LanguageToggleButton::ShowOffer() { label->SetText(OtherLanguage().Get(labelKey)); }

}  // namespace Varnel
