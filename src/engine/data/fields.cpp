/*
 * Turns attributes and child elements of parsed data into typed values, and checks that nothing in
 * the data goes unread. A record's Describe passes its fields to a Fields object, which marks the
 * matching attribute or child as taken and hands its text to the ParseField overload for the type.
 * RejectLeftovers then throws for whatever is unmarked, so it has to run after Describe. The same
 * Describe serves animators: a Fields without an element reads nothing and offers the field
 * sought.
 */
#include "engine/data/fields.h"

#include <fmt/core.h>

#include "engine/data/style_sheet.h"
#include "engine/data/template.h"

namespace {

Node* OnlyOne(const FieldText& field, const Node& under, std::string_view name) {
    const std::vector<Node*> matches = under.FindAll(name);
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    // A direct child outranks deeper nodes of the same name, so that every node can be reached by some path.
    const auto isChild = [&](const Node* match) { return match->parent() == &under || !match->parent(); };
    // With children a and b under the start, and another b under a, "b" means the direct child and
    // "a/b" the other. Two direct children of one name stay ambiguous and fall through to the
    // error.
    if (std::count_if(matches.begin(), matches.end(), isChild) == 1) {
        return *std::find_if(matches.begin(), matches.end(), isChild);
    }
    field.origin.Fail(fmt::format("'{}' could be '{}' or '{}'", field.text, matches[0]->path(), matches[1]->path()));
}

// Each step upward searches the subtree first and then compares the node itself. An ambiguity at
// one level throws at once instead of trying the next.
Node* FindNearest(const FieldText& field, std::string_view name) {
    for (Node* from = field.node; from; from = from == field.scope ? nullptr : from->parent()) {
        if (Node* found = OnlyOne(field, *from, name)) return found;
        if (from->name == name) return from;
    }
    return OnlyOne(field, *field.scope, name);  // A scene's root is hidden from parent().
}

}  // namespace

void FieldText::Fail(std::string_view expected) const {
    origin.Fail(fmt::format("expected {}, not '{}'", expected, text));
}

std::vector<float> FieldText::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    // A word that is no number fails here under its own text, before the count is checked: "1,x"
    // reports 'x'.
    for (std::string_view word : SplitWords(text, ", \t\r\n")) ParseField(With(word), numbers.emplace_back());
    if (numbers.size() < least || numbers.size() > most) {
        Fail(least == most ? fmt::format("{} numbers", least) : fmt::format("{} to {} numbers", least, most));
    }
    return numbers;
}

Node& FieldText::ReferredNode() const {
    if (!node) origin.Fail("there are no nodes to refer to here");
    Node* found = node;
    bool first = true;
    for (std::string_view name : Split(text, '/')) {
        if (name == "..") {
            found = found->parent();
        } else if (name != ".") {
            // Only the first step may search upward. "." and ".." count as steps, so "../b" finds
            // a b under the parent and nowhere higher.
            found = first ? FindNearest(*this, name) : OnlyOne(*this, *found, name);
        }
        if (!found) origin.Fail(fmt::format("there is no node '{}'", text));
        first = false;
    }
    return *found;
}

void ParseField(const FieldText& field, std::string& value) { value = field.text; }

void ParseField(const FieldText& field, bool& value) {
    if (field.text != "true" && field.text != "false") field.Fail("true or false");
    value = field.text == "true";
}

void ParseField(const FieldText& field, int& value) {
    const auto number = ParseInt(field.text);
    if (!number) field.Fail("a whole number");
    value = *number;
}

void ParseField(const FieldText& field, float& value) {
    const auto number = ParseFloat(field.text);
    if (!number) field.Fail("a number");
    value = *number;
}

void ParseField(const FieldText& field, Vec2& value) {
    const auto numbers = field.Numbers(1, 2);
    // One number makes front() and back() the same element: "3" gives 3,3 and "3,4" gives 3,4.
    value = {numbers.front(), numbers.back()};
}

void ParseField(const FieldText& field, Vec3& value) {
    const auto numbers = field.Numbers(1, 3);
    value = {numbers[0], numbers.size() > 1 ? numbers[1] : numbers[0], numbers.size() > 2 ? numbers[2] : value.z};
}

void ParseField(const FieldText& field, Color& value) {
    const auto words = SplitWords(field.text);
    const auto color = words.empty() || words.size() > 2 ? std::nullopt : ParseColor(words[0]);
    if (!color) field.Fail("a colour");
    value = *color;
    // The second word replaces the alpha of the first: "#ff000080 0.4" ends with 0.4.
    if (words.size() == 2) ParseField(field.With(words[1]), value.a);
}

void ParseField(const FieldText& field, Layer& value) { value = Layer(field.text); }

void ParseField(const FieldText& field, LayerMask& value) {
    // Cleared so that the names replace the default mask instead of adding to it.
    value = {};
    for (std::string_view name : SplitWords(field.text)) value.Add(name);
}

void ParseField(const FieldText& field, Handle<Node>& value) {
    value = field.text.empty() ? nullptr : &field.ReferredNode();
}

// Keeps a pointer to the element, which must outlive this object. The flags run parallel to its
// attributes and children.
Fields::Fields(const DataElement& element, Node* node, Node* scope)
    : _element(&element),
      _node(node),
      _scope(scope),
      _takenAttributes(element.attributes.size()),
      _takenChildren(element.children.size()) {}

// The result points into the component and must not be used after the component is gone. It is
// empty when no field has that name or the field's type cannot be set from text.
std::optional<AnimatedField> Fields::FindAnimated(Component& component, std::string_view name) {
    Fields fields;
    fields._sought = name;
    component.Describe(fields);
    return std::move(fields._found);
}

bool Fields::Has(std::string_view name) const {
    if (!_element) return false;
    return _element->Find(name) || std::any_of(_element->children.begin(), _element->children.end(),
                                               [&](const DataElement& child) { return child.name == name; });
}

void Fields::Fail(std::string_view message) const { origin().Fail(fmt::format("<{}>: {}", _element->name, message)); }

std::optional<FieldText> Fields::TakeAttribute(std::string_view name) {
    const DataAttribute* attribute = _element->Find(name);
    if (!attribute) return std::nullopt;
    // The index is the distance from the start of the vector, so Find must return a pointer into
    // it.
    _takenAttributes[attribute - _element->attributes.data()] = true;
    return FieldText{attribute->value, attribute->origin, _node, _scope};
}

std::vector<const DataElement*> Fields::TakeChildren(std::string_view name) {
    std::vector<const DataElement*> children;
    for (size_t i = 0; i < _element->children.size(); ++i) {
        if (_element->children[i].name != name) continue;
        _takenChildren[i] = true;
        children.push_back(&_element->children[i]);
    }
    return children;
}

const DataElement* Fields::TakeChild(std::string_view name) {
    const auto children = TakeChildren(name);
    if (children.size() > 1) children[1]->origin.Fail(fmt::format("<{}> is given twice", name));
    return children.empty() ? nullptr : children.front();
}

void Fields::ReadChild(const DataElement& child, std::shared_ptr<const Template>& value) {
    if (child.children.empty()) return ParseField(FieldText{child.text, child.origin}, value);
    if (child.children.size() > 1) child.origin.Fail("a template has one root");
    value = std::make_shared<const Template>(child.children.front());
}

// A single plain value given both as attribute and as child ends here too: ReadField stops at the
// attribute and leaves the child unmarked.
void Fields::RejectLeftovers() const {
    for (size_t i = 0; i < _takenAttributes.size(); ++i) {
        const DataAttribute& attribute = _element->attributes[i];
        if (_takenAttributes[i]) continue;
        attribute.origin.Fail(fmt::format("<{}> has no field '{}'", _element->name, attribute.name));
    }
    for (size_t i = 0; i < _takenChildren.size(); ++i) {
        const DataElement& child = _element->children[i];
        if (!_takenChildren[i]) child.origin.Fail(fmt::format("<{}> has no field <{}>", _element->name, child.name));
    }
}

std::optional<DataElement> ReadDataResource(const std::string& path) {
    // XML wins when both files exist, and only XML passes through the style sheet; JSON is
    // returned as parsed.
    if (auto xml = Resources::Get().ReadFile(path + ".xml")) {
        return StyleSheet::Get().Apply(ParseXml(std::move(*xml), path + ".xml"));
    }
    if (const auto json = Resources::Get().ReadFile(path + ".json")) return ParseJson(*json, path + ".json");
    return std::nullopt;
}
