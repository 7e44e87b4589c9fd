/*
 * Converts between XML text and a tree of DocumentNode, knowing nothing of the records behind it.
 * Reading is recursive descent over one shrinking view, _rest: each helper takes what it
 * recognises off the front, and Require throws as soon as the text does not fit, so callers have
 * no results to check. Printing marks nulls and objects with the __kind attribute, and reading
 * relies on it to tell an empty object from an empty text.
 */
#include "framework/serialization/xml_serializer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/util/utf8.h"

namespace LiskData::Format {
namespace {

using Kind = DocumentNode::Kind;

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr std::string_view KIND_ATTRIBUTE = "__kind";
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr std::pair<char, std::string_view> ENTITIES[] = {
    {'<', "lt"}, {'>', "gt"}, {'&', "amp"}, {'"', "quot"}, {'\'', "apos"}};

// Serves element text and attribute values alike, which is why both quotes are escaped too. A
// control character becomes a numeric reference, a line break for instance &#10;, and Unescape
// turns it back.
std::string Escape(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const auto entity =
            std::find_if(std::begin(ENTITIES), std::end(ENTITIES), [&](auto known) { return known.first == letter; });
        if (entity != std::end(ENTITIES)) {
            result += "&" + std::string(entity->second) + ";";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            result += "&#" + std::to_string(letter) + ";";
        } else {
            result += letter;
        }
    }
    return result;
}

// Attributes go straight to `out`, while text and child elements gather in `content`, because a
// start tag must hold its attributes wherever they stand among the children. `newLine` is a line
// break plus the current indentation; when it is empty it stays so at every depth, and the output
// is one line.
void PrintElement(const DocumentNode& node, std::string_view newLine, std::string& out) {
    const std::string innerLine = newLine.empty() ? "" : std::string(newLine) + "  ";
    std::string content = Escape(node.text);
    out += "<" + node.key;
    if (node.kind == Kind::Null || node.kind == Kind::Object) {
        out += " " + std::string(KIND_ATTRIBUTE) + (node.kind == Kind::Null ? "=\"null\"" : "=\"object\"");
    }
    for (const DocumentNode& child : node.children) {
        if (child.preferAttribute) {
            out += " " + child.key + "=\"" + Escape(child.text) + "\"";
        } else {
            PrintElement(child, innerLine, content += innerLine);
        }
    }
    if (node.kind == Kind::Object && !content.empty()) content += newLine;
    out += content.empty() ? "/>" : ">" + content + "</" + node.key + ">";
}

/// Reads elements, attributes, text and comments. Stored texts come from outside, and the engine's XML library cannot
/// be told to stop at a depth, so this form has a reader of its own.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : _rest(text) {}

    DocumentNode ReadDocument() {
        SkipTrivia();
        // A document type declaration fails just after this, as a name cannot begin with '!'. So
        // no text can define entities of its own.
        Require(Accept("<"));
        DocumentNode root = ReadElement(0);
        SkipTrivia();
        Require(_rest.empty());
        return root;
    }

private:
    DocumentNode ReadElement(int depth) {
        // The root has depth 0, so depth 64 is the last one accepted. The check comes before
        // anything is read, which bounds the recursion whatever the input.
        if (depth > Serializer::MAX_DEPTH) throw std::length_error("The document is nested too deeply.");
        DocumentNode node{ReadName(), Kind::Text};
        for (SkipSpace(); !Accept(">"); SkipSpace()) {
            if (Accept("/>")) return node;
            ReadAttribute(node);
        }
        while (true) {
            // ReadUntil has already taken the '<', so what follows decides between an end tag, a
            // comment and a child. Text on either side of those is joined, and the indentation of
            // a pretty-printed object therefore ends up in its text.
            node.text += Unescape(ReadUntil("<"));
            if (Accept("/")) break;
            if (Accept("!--")) {
                ReadUntil("-->");
            } else {
                node.children.push_back(ReadElement(depth + 1));
                node.kind = Kind::Object;
            }
        }
        Require(ReadName() == node.key);
        SkipSpace();
        Require(Accept(">"));
        return node;
    }

    void ReadAttribute(DocumentNode& node) {
        std::string name = ReadName();
        SkipSpace();
        Require(Accept("="));
        SkipSpace();
        // The view is taken before Accept moves on and still points into the text. The value ends
        // at the same kind of quote, so it may contain the other kind.
        const std::string_view quote = _rest.substr(0, 1);
        Require(Accept("\"") || Accept("'"));
        std::string value = Unescape(ReadUntil(quote));
        // Any attribute makes the element more than a plain text, even one that has neither
        // children nor content. The __kind attribute itself is kept as a child like the others.
        node.kind = name == KIND_ATTRIBUTE && value == "null" ? Kind::Null : Kind::Object;
        node.children.push_back({std::move(name), Kind::Text, std::move(value)});
    }

    // Makes a single pass and never looks at its own result again, so "&amp;lt;" yields "&lt;" and
    // not "<". An '&' without a later ';' is malformed.
    static std::string Unescape(std::string_view text) {
        std::string result;
        XmlReader reader(text);
        while (reader._rest.find('&') != std::string_view::npos) {
            result += reader.ReadUntil("&");
            AppendEntity(reader.ReadUntil(";"), result);
        }
        return result += reader._rest;
    }

    static void AppendEntity(std::string_view name, std::string& text) {
        for (const auto& [letter, entity] : ENTITIES) {
            if (name == entity) return text.push_back(letter);
        }
        Require(name.starts_with('#'));
        const bool hexadecimal = name.starts_with("#x");
        const char* end = name.data() + name.size();
        uint32_t codePoint = 0;
        const auto [stop, error] =
            std::from_chars(name.data() + (hexadecimal ? 2 : 1), end, codePoint, hexadecimal ? 16 : 10);
        // The digits must run to the very end: "#65" and "#x41" both give 'A', while "#", "#6z"
        // and a number too large for 32 bits are refused.
        Require(error == std::errc() && stop == end && codePoint <= LAST_CODE_POINT);
        Utf8::Append(text, codePoint);
    }

    std::string ReadName() {
        const std::string_view name = _rest.substr(0, _rest.find_first_of(" \t\r\n<>/=\"'!?&"));
        Require(!name.empty());
        _rest.remove_prefix(name.size());
        return std::string(name);
    }

    /// What stands before the next `end`, which is passed over.
    std::string_view ReadUntil(std::string_view end) {
        const size_t length = _rest.find(end);
        Require(length != std::string_view::npos);
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(length + end.size());
        return text;
    }

    // The search answers npos when only white space is left, and removing more than the view holds
    // is undefined, hence the minimum.
    void SkipSpace() { _rest.remove_prefix(std::min(_rest.find_first_not_of(WHITE_SPACE), _rest.size())); }

    void SkipTrivia() {
        for (SkipSpace(); _rest.starts_with("<?") || _rest.starts_with("<!--"); SkipSpace()) {
            ReadUntil(_rest[1] == '?' ? "?>" : "-->");
        }
    }

    bool Accept(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    static void Require(bool wellFormed) {
        if (!wellFormed) throw std::runtime_error("The XML document is malformed.");
    }

    std::string_view _rest;
};

}  // namespace

DocumentNode XMLSerializer::Parse(std::string_view text) const { return XmlReader(text).ReadDocument(); }

std::string XMLSerializer::Print(const DocumentNode& root, bool pretty) const {
    std::string text;
    PrintElement(root, pretty ? "\n" : "", text);
    return text;
}

}  // namespace LiskData::Format
