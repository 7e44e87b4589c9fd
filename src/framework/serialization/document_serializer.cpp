/*
 * Keeps a record as a tree of keyed nodes between the serializer's calls and the printed text.
 * Writing adds children to the node at the end of _path; reading looks fields up by key in that
 * same node, so their order in the text does not matter. Entering an object pushes its node and
 * EndObject pops it. A lookup leaves its node in _found, which the ReadValue or BeginReadObject
 * call that follows depends on.
 */
#include "framework/serialization/document_serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/base64.h"

namespace LiskData::Format {
namespace {

using Kind = DocumentNode::Kind;

constexpr std::string_view SERIALIZER_VERSION_KEY = "__serializerVersion";

std::string ToText(const Guid& guid) { return guid.ToString(); }
std::string ToText(const auto& value) { return fmt::format("{}", value); }

bool IsLiteral(const Value& value) {
    // Infinity and NaN have no literal in JSON, so they are kept as text, which strtof can read
    // back.
    if (const float* number = std::get_if<float>(&value)) return std::isfinite(*number);
    return !std::holds_alternative<std::string>(value) && !std::holds_alternative<Guid>(value);
}

template <class T>
bool FromText(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
        return true;
    } else if constexpr (std::is_same_v<T, Guid>) {
        const std::optional<Guid> guid = Guid::Parse(text);
        value = guid.value_or(Guid());
        return guid.has_value();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = text == "true";
        return value || text == "false";
    } else if constexpr (std::is_same_v<T, float>) {
        char* stop = nullptr;
        value = std::strtof(text.c_str(), &stop);
        // For an empty text strtof also stops at the end, so without the first test it would pass
        // as zero.
        return !text.empty() && stop == end;
    } else {
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole text has to be one number in range: "12x" fails, and so does "300" for a
        // uint8_t.
        return error == std::errc() && stop == end;
    }
}

}  // namespace

// Adding a child may move its siblings in memory. The pointers in _path survive this because an
// open object is its parent's last child, and the parent gets no other until that object is
// closed.
DocumentNode& DocumentSerializer::AddChild(std::string_view key, Kind kind) {
    return _path.back()->children.emplace_back(DocumentNode{std::string(key), kind});
}

void DocumentSerializer::BeginWriteRoot() {
    WriteValue(SERIALIZER_VERSION_KEY, SerializerVersion(), FieldOptions::PreferAttribute);
}

void DocumentSerializer::BeginWriteObject(std::string_view key) { _path.push_back(&AddChild(key, Kind::Object)); }

void DocumentSerializer::WriteValue(std::string_view key, const Value& value, FieldOptions options) {
    DocumentNode& node = AddChild(key, IsLiteral(value) ? Kind::Literal : Kind::Text);
    node.text = std::visit([](const auto& held) { return ToText(held); }, value);
    node.preferAttribute = HasFlag(options, FieldOptions::PreferAttribute);
}

void DocumentSerializer::WriteNull(std::string_view key) { AddChild(key, Kind::Null); }

std::string DocumentSerializer::AsString(OutputOptions options) {
    const std::string text = Print(_root, HasFlag(options, OutputOptions::PrettyPrint));
    return HasFlag(options, OutputOptions::Base64) ? Base64::Encode(text) : text;
}

uint16_t DocumentSerializer::BeginReadRoot(std::string_view text) {
    // Neither "{" nor "<" belongs to the Base64 alphabet, so a plain document never decodes.
    const std::optional<std::string> decoded = Base64::Decode(text);
    // Assigning in place keeps the address of _root, so the pointer already in _path leads to the
    // parsed tree.
    _root = Parse(decoded ? *decoded : text);
    uint16_t version = 0;
    Serialize(SERIALIZER_VERSION_KEY, version, FieldOptions::Optional);
    return version;
}

Serializer::Found DocumentSerializer::BeginReadValue(std::string_view key) {
    std::vector<DocumentNode>& fields = _path.back()->children;
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const DocumentNode& node) { return node.key == key; });
    _found = field == fields.end() ? nullptr : &*field;
    if (!_found) return Found::Missing;
    switch (_found->kind) {
        case Kind::Null: return Found::Null;
        case Kind::Object: return Found::Object;
        case Kind::Unsupported: return Found::Other;
        default: return Found::Value;
    }
}

bool DocumentSerializer::ReadValue(Value& value) {
    // The held alternative selects the parser. The node's kind plays no part, so a quoted "5" also
    // reads as a number.
    return std::visit([this](auto& held) { return FromText(_found->text, held); }, value);
}

bool DocumentSerializer::BeginReadObject() {
    // TransferObject calls this even when the field is missing or is no object. A false result
    // pushes nothing, and the caller then skips EndObject, which keeps _path balanced.
    if (!_found || _found->kind != Kind::Object) return false;
    _path.push_back(_found);
    return true;
}

}  // namespace LiskData::Format
