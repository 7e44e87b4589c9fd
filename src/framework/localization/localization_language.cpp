/*
 * Looks up texts by key and passes them through hooks that other objects register. A hook by key
 * supplies the text in place of the stored one, and the hooks by value then change it in turn, in
 * the order they were added. Hooks whose owner tests as null are skipped.
 */
#include "framework/localization/localization_language.h"

#include "engine/data/fields.h"

namespace Ostrand::Localization {
namespace {

std::string MissingText(std::string_view key) { return "<" + std::string(key) + ">"; }

}  // namespace

std::shared_ptr<LocalizationLanguage> LocalizationLanguage::LoadResource(const std::string& path) {
    return LoadRecord<LocalizationLanguage>(path);
}

void LocalizationLanguage::Describe(Fields& fields) {
    fields("languageCode", m_languageCode);
    fields("entries", m_entries);
}

std::string LocalizationLanguage::Get(std::string_view key) const {
    const std::string* stored = FindText(key);
    // Returns before any hook runs, so a hook by key cannot supply a text that the table lacks.
    if (!stored) return MissingText(key);

    std::string text = OnGetPostProcessingByKey.owner ? OnGetPostProcessingByKey.run(key) : *stored;
    for (const Hook<ValueHook>& hook : OnGetPostProcessingByValue) {
        if (hook.owner) text = hook.run(key, text);
    }
    return text;
}

std::string LocalizationLanguage::GetWithoutProcessing(std::string_view key) const {
    const std::string* stored = FindText(key);
    return stored ? *stored : MissingText(key);
}

void LocalizationLanguage::SetPostProcessingByKey(const Object* owner, KeyHook hook) {
    OnGetPostProcessingByKey = {owner, std::move(hook)};
}

void LocalizationLanguage::AddPostProcessingByValue(const Object* owner, ValueHook hook) {
    // Get is const and only skips ownerless hooks, so they are cleared out here, before the list
    // grows.
    std::erase_if(OnGetPostProcessingByValue, [](const Hook<ValueHook>& earlier) { return !earlier.owner; });
    OnGetPostProcessingByValue.push_back({owner, std::move(hook)});
}

const std::string* LocalizationLanguage::FindText(std::string_view key) const {
    const std::string* stored = m_entries.Find(key);
    // An empty text counts as missing: it raises the event, and the caller shows the key in angle
    // brackets.
    if (stored && !stored->empty()) return stored;
    onMissingText.Raise(*this, key);
    return nullptr;
}

}  // namespace Ostrand::Localization
