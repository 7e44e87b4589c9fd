/*
 * Converts between JSON text and the node tree by walking either one recursively. Scalars pass
 * through the tree as text, and arrays are only marked as unsupported, without their contents.
 */
#include "framework/serialization/json_serializer.h"

#include <nlohmann/json.hpp>

namespace LiskData::Format {
namespace {

using Kind = DocumentNode::Kind;

DocumentNode FromJson(std::string key, const nlohmann::json& json) {
    if (json.is_null()) return {std::move(key), Kind::Null};
    if (json.is_array()) return {std::move(key), Kind::Unsupported};
    if (json.is_string()) return {std::move(key), Kind::Text, json.get<std::string>()};
    // Numbers and flags keep their JSON spelling, such as "12" or "true", for FromText to parse
    // later.
    if (!json.is_object()) return {std::move(key), Kind::Literal, json.dump()};

    DocumentNode node{std::move(key), Kind::Object};
    for (const auto& member : json.items()) node.children.push_back(FromJson(member.key(), member.value()));
    return node;
}

nlohmann::ordered_json ToJson(const DocumentNode& node) {
    if (node.kind == Kind::Text) return node.text;
    // Parsing the text again yields a real number or flag, which prints without quotes.
    if (node.kind == Kind::Literal) return nlohmann::ordered_json::parse(node.text);
    if (node.kind != Kind::Object) return nullptr;

    auto json = nlohmann::ordered_json::object();
    // The ordered variant keeps members in the order in which the fields were written.
    for (const DocumentNode& child : node.children) json[child.key] = ToJson(child);
    return json;
}

}  // namespace

DocumentNode JSONSerializer::Parse(std::string_view text) const {
    const auto json = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Stopping here also bounds the recursion of FromJson.
        if (depth > MAX_DEPTH) throw std::length_error("The document is nested too deeply.");
        return true;
    });
    if (!json.is_object()) throw std::runtime_error("The document is not an object.");
    return FromJson("root", json);
}

std::string JSONSerializer::Print(const DocumentNode& root, bool pretty) const {
    // An indent of -1 prints on one line. Invalid UTF-8 is replaced instead of making dump throw.
    return ToJson(root).dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace LiskData::Format
