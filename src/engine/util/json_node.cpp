/*
 * Reads JSON text into a tree of nodes by recursive descent, and writes such a tree back. Numbers
 * and booleans stay text until AsInt, AsFloat or AsBool converts them. An object keeps its keys
 * and items in two lists matched by index, which every change must keep in step. A parse either
 * succeeds as a whole or returns nothing, whereas looking up a missing key gives an absent node.
 */
#include "engine/util/json_node.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/util/strings.h"
#include "engine/util/utf8.h"

namespace {

// Matched by index with the letters below: the third, a line feed, pairs with n. The slash may be
// escaped in input but is not escaped in output.
constexpr std::string_view ESCAPED = "\"\\\n\r\t\b\f/";
constexpr std::string_view ESCAPE_LETTERS = "\"\\nrtbf/";

}  // namespace

class JsonNode::Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    std::optional<JsonNode> ReadDocument() {
        JsonNode value;
        // Anything but white space after the value fails the document.
        if (!ReadValue(value, 0) || !Trim(_rest).empty()) return std::nullopt;
        return value;
    }

private:
    // Bounds the recursion, and so the stack: 64 containers may nest, and a 65th fails.
    static constexpr int MAX_DEPTH = 64;

    bool Accept(char wanted) {
        // Skips white space even when the wanted character is not there, so ReadValue finds its
        // word right at the front.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size()));
        if (!_rest.starts_with(wanted)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool ReadValue(JsonNode& value, int depth) {
        if (Accept('{')) return ReadItems(value = MakeObject(), '}', depth);
        if (Accept('[')) return ReadItems(value = MakeArray(), ']', depth);
        if (Accept('"')) return ReadQuoted((value = JsonNode(Kind::Text))._text);
        // Any other run up to a delimiter is kept as text without checking its form. An empty one
        // fails, which refuses the trailing comma in [1,].
        const std::string_view word = _rest.substr(0, _rest.find_first_of(",:{}[]\" \t\r\n"));
        _rest.remove_prefix(word.size());
        // A null leaves the node as it was made, just like the one returned for a missing key.
        if (word != "null") value = JsonNode(word);
        return !word.empty();
    }

    bool ReadItems(JsonNode& container, char closer, int depth) {
        if (depth >= MAX_DEPTH) return false;
        if (Accept(closer)) return true;
        do {
            // The key goes in before its value, so both get the same index. A repeated key is
            // stored again.
            if (container.isObject() && !(Accept('"') && ReadQuoted(container._keys.emplace_back()) && Accept(':'))) {
                return false;
            }
            // The reference stays valid during the call, which adds only to the new item's own
            // lists.
            if (!ReadValue(container._items.emplace_back(), depth + 1)) return false;
        } while (Accept(','));
        return Accept(closer);
    }

    bool ReadQuoted(std::string& text) {
        while (true) {
            // Copies whole stretches up to the next quote or backslash. The opening quote has been
            // taken already.
            const size_t stop = _rest.find_first_of("\"\\");
            if (stop == _rest.npos) return false;
            text += _rest.substr(0, stop);
            const bool closed = _rest[stop] == '"';
            _rest.remove_prefix(stop + 1);
            if (closed) return true;
            if (!ReadEscape(text)) return false;
        }
    }

    bool ReadEscape(std::string& text) {
        if (const size_t known = _rest.empty() ? _rest.npos : ESCAPE_LETTERS.find(_rest[0]); known != _rest.npos) {
            text += ESCAPED[known];
            _rest.remove_prefix(1);
            return true;
        }
        std::optional<char32_t> code = ReadUnit("u");
        if (!code) return false;
        // Characters above 0xFFFF come as two halves: D83D and DE00 give 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. A half without its partner becomes the replacement character.
        if (*code >= 0xD800 && *code <= 0xDFFF) {
            const std::optional<char32_t> low = *code < 0xDC00 ? ReadUnit("\\u") : std::nullopt;
            const bool paired = low && *low >= 0xDC00 && *low <= 0xDFFF;
            code = paired ? 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00) : Utf8::REPLACEMENT;
        }
        Utf8::Append(text, *code);
        return true;
    }

    std::optional<char32_t> ReadUnit(std::string_view prefix) {
        if (!_rest.starts_with(prefix) || _rest.size() < prefix.size() + 4) return std::nullopt;
        const char* digits = _rest.data() + prefix.size();
        unsigned unit = 0;
        // All four digits must be hexadecimal. Nothing is consumed on failure, so text after a
        // lone first half is still read normally.
        if (std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) return std::nullopt;
        _rest.remove_prefix(prefix.size() + 4);
        return unit;
    }

    std::string_view _rest;
};

// Seven significant digits keep 0.1f as 0.1 instead of 0.100000001.
JsonNode::JsonNode(float number) : JsonNode(fmt::format("{:.7g}", number)) {}

JsonNode JsonNode::Bare(std::string text) {
    JsonNode node(std::move(text));
    node._bare = true;
    return node;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text) { return Parser(text).ReadDocument(); }

int JsonNode::AsInt() const { return ParseInt(_text).value_or(0); }
float JsonNode::AsFloat() const { return ParseFloat(_text).value_or(0); }
// Any text but an empty one or "false" counts as true, even "0".
bool JsonNode::AsBool() const { return !_text.empty() && !EqualsIgnoringAsciiCase(_text, "false"); }

const JsonNode& JsonNode::operator[](std::string_view key) const {
    static const JsonNode ABSENT;
    const auto last = std::find(_keys.rbegin(), _keys.rend(), key);
    // The last of repeated keys wins: for a, b, a the search for a stops at once, and 3 - 0 - 1
    // gives index 2. Arrays have no keys, so they give the absent node.
    return last == _keys.rend() ? ABSENT : _items[_keys.rend() - last - 1];
}

JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
    // A node of another kind loses its contents and becomes an object.
    if (!isObject()) *this = MakeObject();
    if (const auto last = std::find(_keys.rbegin(), _keys.rend(), key); last != _keys.rend()) {
        _items[_keys.rend() - last - 1] = std::move(value);
    } else {
        _keys.emplace_back(key);
        _items.push_back(std::move(value));
    }
    return *this;
}

JsonNode& JsonNode::Add(JsonNode item) {
    if (_kind != Kind::Array) *this = MakeArray();
    _items.push_back(std::move(item));
    return *this;
}

std::string JsonNode::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

void JsonNode::WriteTo(std::string& out) const {
    if (_kind == Kind::Absent || _kind == Kind::Text) {
        // Bare text goes out without quotes or escaping, so it must already be valid JSON.
        out += _kind == Kind::Absent ? "null" : _bare ? _text : QuoteJson(_text);
        return;
    }
    out += isObject() ? "{" : "[ ";
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) out += ", ";
        if (isObject()) out += QuoteJson(_keys[i]) + ":";
        _items[i].WriteTo(out);
    }
    out += isObject() ? "}" : " ]";
}

std::string QuoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (const size_t known = ESCAPED.find(character); known != ESCAPED.npos && character != '/') {
            quoted += {'\\', ESCAPE_LETTERS[known]};
        } else if (static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}
