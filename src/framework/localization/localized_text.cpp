/*
 * Writes the text of a key to the neighbouring label whenever the component is enabled, its key
 * changes or the language changes. Each of these paths ends in Refresh, which remembers the
 * language it used so that OnStart can tell whether the label is already up to date. Subscribing
 * to language changes waits until OnStart.
 */
#include "framework/localization/localized_text.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"

namespace Ostrand::Localization {

void LocalizedText::Describe(Fields& fields) { fields("key", m_key); }

void LocalizedText::OnStart() {
    if (!LanguageManager::Instance) return;
    LanguageManager::Instance->OnLanguageChanged.Add(this, &LocalizedText::HandleLanguageChanged);
    // The language may have changed in the part of a frame between being enabled and being started.
    if (_shownLanguage != &LanguageManager::Instance->Current()) Refresh();
}

void LocalizedText::SetKey(LocalizationKey key) {
    m_key = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    // A call skipped while disabled is made up for by the refresh on enabling. Clearing the key
    // leaves the old text on the label.
    if (!enabled() || m_key.empty()) return;
    if (!LanguageManager::Instance) {
        Log::Warning(
            "LanguageManager has not been initialized, so LocalizedText component on object `{}' may not work "
            "properly.",
            node().name);
        return;
    }
    _shownLanguage = &LanguageManager::Instance->Current();
    Write(_shownLanguage->Get(m_key));
    // Raised after the write, because FillIn reads its placeholders back from the label.
    OnRefresh.Raise();
}

const std::string& LocalizedText::written() { return GetTextComponent().text(); }

void LocalizedText::Write(std::string text) { GetTextComponent().SetText(std::move(text)); }

Label& LocalizedText::GetTextComponent() {
    if (!m_text) m_text = GetComponent<Label>();
    if (!m_text) throw DataError(description() + " needs a Label beside it");
    return *m_text;
}

}  // namespace Ostrand::Localization
