#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The JSON of saved games and of the web service, in which every scalar is text. Reading is lenient: a scalar need
/// not be quoted, and whatever is absent or of the wrong kind reads as empty, 0 or false. Members keep their order.
class JsonNode {
public:
    enum class Kind { Absent, Text, Object, Array };

    JsonNode() = default;
    JsonNode(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    JsonNode(std::string_view text) : JsonNode(std::string(text)) {}
    JsonNode(const char* text) : JsonNode(std::string(text)) {}
    JsonNode(bool flag) : JsonNode(flag ? "true" : "false") {}
    JsonNode(int number) : JsonNode(std::to_string(number)) {}
    /// At most seven significant digits.
    JsonNode(float number);
    /// A scalar that is written without quotes.
    static JsonNode Bare(std::string text);
    static JsonNode MakeObject() { return JsonNode(Kind::Object); }
    static JsonNode MakeArray() { return JsonNode(Kind::Array); }

    /// Nothing for a text that is not one whole value. An unquoted null is absent.
    static std::optional<JsonNode> Parse(std::string_view text);
    /// `{"a":"1", "b":[ "x", "y" ]}`
    std::string ToString() const;

    Kind kind() const { return _kind; }
    bool exists() const { return _kind != Kind::Absent; }
    bool isObject() const { return _kind == Kind::Object; }

    const std::string& AsText() const { return _text; }
    int AsInt() const;
    float AsFloat() const;
    /// False for the empty text and for "false" in any letter case.
    bool AsBool() const;

    /// The items of an array, or the values of an object.
    const std::vector<JsonNode>& items() const { return _items; }
    const std::vector<std::string>& keys() const { return _keys; }
    const JsonNode& operator[](std::string_view key) const;

    /// Makes this an object, and replaces or appends the member.
    JsonNode& Set(std::string_view key, JsonNode value);
    /// Makes this an array, and appends the item.
    JsonNode& Add(JsonNode item);

private:
    class Parser;

    explicit JsonNode(Kind kind) : _kind(kind) {}
    void WriteTo(std::string& out) const;

    Kind _kind = Kind::Absent;
    bool _bare = false;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<JsonNode> _items;
};

/// The text between double quotes, with quotes, backslashes and control characters escaped.
std::string QuoteJson(std::string_view text);
