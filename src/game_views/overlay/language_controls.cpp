/*
 * Switches the language and lets parts of the scene follow it. A click asks the language manager
 * for the next language, and the manager's change event makes each enabled group choose its node.
 */
#include "game_views/overlay/language_controls.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/localization/language_manager.h"
#include "game/game.h"

void ChangeLanguageButton::Describe(Fields& fields) { fields.Require("languages", languages); }

void ChangeLanguageButton::OnCreate() {
    Handle<Button>(GetComponent<Button>())->onClick.Add(this, &ChangeLanguageButton::HandleClick);
}

void ChangeLanguageButton::HandleClick() {
    if (languages.empty()) return;
    // Starts from the language in use, which may have been changed elsewhere. Of three languages,
    // index 2 is followed by 0.
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].get() == &LanguageManager::Instance->Current()) idx = i;
    }
    idx = (idx + 1) % languages.size();
    LanguageManager::Instance->ChangeLanguage(*languages[idx]);
    Game::instance->session.SavedSettings.languageCode = languages[idx]->languageCode().ToString();
}

namespace RV::UI {

void LanguageGroup::Describe(Fields& fields) {
    fields.Require("languages", languages);
    fields.Require("language1Group", language1Group);
    fields.Require("language2Group", language2Group);
}

void LanguageGroup::OnEnable() {
    // Changes made while the group was disabled went unheard, so it catches up before it listens.
    Apply(LanguageManager::Instance->Current());
    LanguageManager::Instance->OnLanguageChanged.Add(this, &LanguageGroup::Apply);
}

void LanguageGroup::OnDisable() {
    if (LanguageManager::Instance) LanguageManager::Instance->OnLanguageChanged.RemoveAll(this);
}

void LanguageGroup::Apply(const LocalizationLanguage& language) {
    // Compares addresses, so the list has to hold the manager's own language objects and not equal
    // copies.
    const bool isFirst = &language == languages.at(0).get();
    language1Group->SetActive(isFirst);
    language2Group->SetActive(!isFirst);
}

}  // namespace RV::UI
