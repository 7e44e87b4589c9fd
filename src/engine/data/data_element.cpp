/*
 * Parses XML into a tree of elements that carry their file and line, and offers lookups and edits
 * on their attributes. XmlReader notes the line ends, lets rapidxml parse the text in place, then
 * converts the nodes recursively. Problems go through Origin::Fail, which throws a DataError that
 * starts with the place.
 */
#include "engine/data/data_element.h"

#include <fmt/core.h>

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

namespace {

/// Turns the parser's tree, whose names point into the text, into elements that know their lines.
class XmlReader {
public:
    XmlReader(std::string text, const std::string& file)
        : _text(std::move(text)), _file(std::make_shared<const std::string>(file)) {
        // Must come before parsing, which writes terminators into the text and may overwrite line
        // breaks.
        for (size_t at = 0; (at = _text.find('\n', at)) != _text.npos; ++at) _lineEnds.push_back(at);
    }

    DataElement Read() {
        // The document carries a large memory pool inside itself, so it goes on the heap to spare
        // the stack.
        const auto document = std::make_unique<rapidxml::xml_document<>>();
        try {
            // Without the closing tag flag, rapidxml accepts an end tag whose name does not match
            // its start.
            document->parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_trim_whitespace>(_text.data());
        } catch (const rapidxml::parse_error& error) {
            OriginOf(error.where<char>()).Fail(error.what());
        }
        if (!document->first_node()) Origin{_file, 1}.Fail("there is no root element");
        return Convert(*document->first_node());
    }

private:
    Origin OriginOf(const char* place) const {
        // Counts the line breaks before the place. In "<a>\n<b/>" the only break is at offset 3
        // and the name b at 5, so one break lies before it and the line is 2.
        const auto before = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), size_t(place - _text.data()));
        return {_file, static_cast<int>(before - _lineEnds.begin()) + 1};
    }

    DataElement Convert(const rapidxml::xml_node<>& node) const {
        DataElement element{node.name(), node.value(), {}, {}, OriginOf(node.name())};
        for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
            const Origin origin = OriginOf(attribute->name());
            // rapidxml lets repeated attributes through, so they are caught here, at the line of
            // the second one.
            if (element.Find(attribute->name())) origin.Fail(fmt::format("'{}' is given twice", attribute->name()));
            element.attributes.push_back({attribute->name(), attribute->value(), origin});
        }
        for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
            // Text also appears as child nodes; it is skipped here because node.value() has
            // already supplied it.
            if (child->type() == rapidxml::node_element) element.children.push_back(Convert(*child));
        }
        return element;
    }

    std::string _text;
    std::shared_ptr<const std::string> _file;
    std::vector<size_t> _lineEnds;
};

}  // namespace

void Origin::Fail(std::string_view message) const {
    const std::string_view name = file ? std::string_view(*file) : "data";
    // A line of 0 or less means that the line is unknown and leaves it out: "file:12: message"
    // becomes "file: message".
    throw DataError(line > 0 ? fmt::format("{}:{}: {}", name, line, message) : fmt::format("{}: {}", name, message));
}

const DataAttribute* DataElement::Find(std::string_view attribute) const {
    for (const DataAttribute& candidate : attributes) {
        if (candidate.name == attribute) return &candidate;
    }
    return nullptr;
}

// A missing attribute and an empty one look the same here; Find tells them apart.
std::string_view DataElement::Get(std::string_view attribute) const {
    const DataAttribute* found = Find(attribute);
    return found ? std::string_view(found->value) : std::string_view();
}

const std::string& DataElement::Require(std::string_view attribute) const {
    const DataAttribute* found = Find(attribute);
    // Only absence fails; an empty value is returned as it is.
    if (!found) origin.Fail(fmt::format("<{}> needs '{}'", name, attribute));
    return found->value;
}

void DataElement::Set(const DataAttribute& attribute) {
    // Erasing first keeps each name single, which Find relies on as it returns the first match. A
    // replaced attribute moves to the end.
    Erase(attribute.name);
    attributes.push_back(attribute);
}

void DataElement::Erase(std::string_view attribute) {
    std::erase_if(attributes, [&](const DataAttribute& candidate) { return candidate.name == attribute; });
}

DataElement ParseXml(std::string text, const std::string& file) { return XmlReader(std::move(text), file).Read(); }
