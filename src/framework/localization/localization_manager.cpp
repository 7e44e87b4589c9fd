/*
 * Parses an XML string table into a map and writes one of its texts to a label. The manager loads
 * its resource as it is created; a label component finds the manager when it starts, and writes
 * only if a table is loaded. Lookups return nothing before that, and afterwards a key without a
 * text comes back as itself.
 */
#include "framework/localization/localization_manager.h"

#include <rapidxml/rapidxml.hpp>

#include "engine/data/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"

namespace Ostrand::Localization {
namespace {

using XmlNode = rapidxml::xml_node<>;

std::string AttributeOf(const XmlNode& element, const char* name) {
    const auto* attribute = element.first_attribute(name);
    return attribute ? attribute->value() : "";
}

// Joins the text of all descendants in document order, because an element's own value covers only
// its first piece of text. An entry holding "Hi ", a nested element with "you", and "!" gives "Hi
// you!".
std::string InnerText(const XmlNode& node) {
    if (node.type() != rapidxml::node_element) return node.value();
    std::string text;
    for (const XmlNode* child = node.first_node(); child; child = child->next_sibling()) text += InnerText(*child);
    return text;
}

}  // namespace

void LocalizationManager::Describe(Fields& fields) { fields("file", file); }

void LocalizationManager::OnCreate() {
    instance = this;
    // With no file the manager starts without a table, and LoadFile can supply one later.
    if (file.empty()) return;
    std::optional<std::string> xml = Resources::Get().ReadFile(file);
    if (!xml) throw DataError("There is no string table '" + file + "'");
    LoadFile(std::move(*xml));
}

void LocalizationManager::LoadFile(std::string xml) {
    if (xml.empty()) return;
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    try {
        // The parser writes into `xml`, and the document's names and values point into it, so the
        // buffer must outlive the loop below. Closing tag names are checked only because of this
        // flag.
        document->parse<rapidxml::parse_validate_closing_tags>(xml.data());
    } catch (const rapidxml::parse_error& error) {
        throw DataError(fmt::format("The string table is malformed: {}", error.what()));
    }
    const XmlNode* root = document->first_node("language");
    if (!root) throw DataError("The string table has no <language>");

    _language = {AttributeOf(*root, "name"), AttributeOf(*root, "code"), {}};
    // The first entry with a key wins, since emplace leaves an existing one alone. An entry
    // without an id ends the load with an exception.
    for (const XmlNode* entry = root->first_node(); entry; entry = entry->next_sibling()) {
        if (!entry->first_attribute("id")) throw DataError("An entry of the string table has no id");
        const std::string key = AttributeOf(*entry, "id");
        if (key == "none") {
            Log::Warning("The key 'none' is a reserved keyword!");
        } else if (!_language->strings.emplace(key, InnerText(*entry)).second) {
            Log::Warning("The key '{}' has duplicates!", key);
        }
    }
}

std::optional<std::string> LocalizationManager::GetString(std::string_view key) const {
    if (!_language) return std::nullopt;
    return HasKey(key) ? _language->strings.find(key)->second : std::string(key);
}

std::optional<std::vector<std::string>> LocalizationManager::GetKeys() const {
    if (!_language) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, text] : _language->strings) keys.push_back(key);
    return keys;
}

void LocalizationText::Describe(Fields& fields) {
    fields("autoUpdate", autoUpdate);
    fields("key", key);
}

void LocalizationText::OnStart() {
    _manager = World::Get().FindComponent<LocalizationManager>();
    if (!_manager) Log::Error("LocalizationManager not found!");
    if (autoUpdate) UpdateText();
}

void LocalizationText::UpdateText() {
    Label* label = GetComponent<Label>();
    // The isInitialized test guarantees that GetString returns a value to dereference.
    if (label && _manager && _manager->isInitialized()) label->SetText(*_manager->GetString(key));
}

}  // namespace Ostrand::Localization
