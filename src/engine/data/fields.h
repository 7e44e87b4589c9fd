#pragma once

#include <optional>
#include <span>

#include "engine/data/data_element.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/util/enum_names.h"
#include "engine/util/strings.h"
#include "engine/util/type_name.h"

class Template;

/// A field's value as written. A type becomes usable as a field through an overload
/// `void ParseField(const FieldText&, Type&)` declared beside it.
struct FieldText {
    std::string_view text;
    const Origin& origin;
    Node* node = nullptr;   // The node being bound, from which references are looked up,
    Node* scope = nullptr;  // and the root of its template, where the search ends.

    FieldText With(std::string_view other) const { return {other, origin, node, scope}; }
    [[noreturn]] void Fail(std::string_view expected) const;
    /// Between `least` and `most` numbers, separated by commas or spaces.
    std::vector<float> Numbers(size_t least, size_t most) const;
    /// The node referred to. "." is the node itself and ".." its parent. A name is looked for in the node's own
    /// subtree, then in its parent's, and so on up; "a/b" is the b somewhere under a. Two candidates are an error.
    Node& ReferredNode() const;
};

void ParseField(const FieldText& field, std::string& value);
void ParseField(const FieldText& field, bool& value);
void ParseField(const FieldText& field, int& value);
void ParseField(const FieldText& field, float& value);
/// "x,y", or one number for both.
void ParseField(const FieldText& field, Vec2& value);
/// "x,y,z"; "x,y" and one number for both leave z alone.
void ParseField(const FieldText& field, Vec3& value);
/// "#rrggbb" or "#rrggbbaa", optionally followed by an opacity: "@ink 0.4".
void ParseField(const FieldText& field, Color& value);
void ParseField(const FieldText& field, Layer& value);
void ParseField(const FieldText& field, LayerMask& value);
void ParseField(const FieldText& field, Handle<Node>& value);

/// A member's name, whatever the letter case; hyphens are skipped, so "top-left" is TopLeft.
template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(const FieldText& field, Enum& value) {
    const std::string name = ReplaceAll(field.text, "-", "");
    std::string choices;
    for (const auto& member : EnumMembers<Enum>()) {
        if (EqualsIgnoringAsciiCase(member.name, name)) {
            value = member.value;
            return;
        }
        choices.append(" ").append(member.name);
    }
    field.Fail("one of" + choices);
}

/// The component of that class on the node referred to.
template <class T>
void ParseField(const FieldText& field, Handle<T>& value) {
    value = field.text.empty() ? nullptr : field.ReferredNode().GetComponent<T>();
    if (!value && !field.text.empty()) field.Fail("a node that has a " + TypeName(typeid(T)));
}

/// A resource, by path.
template <class T>
void ParseField(const FieldText& field, std::shared_ptr<T>& value) {
    value = field.text.empty() ? nullptr : Resources::Load<T>(std::string(field.text));
    if (!value && !field.text.empty()) field.Fail("the name of a " + TypeName(typeid(T)));
}

/// A field as an animator drives it: numbers that blend, a flag, or anything else, set from its text.
struct AnimatedField {
    std::vector<float*> numbers;
    bool* flag = nullptr;
    std::function<void(const FieldText&)> assign;
};

class Fields;

/// A plain structure that lists its own fields.
template <class T>
concept Record = requires(T record, Fields& fields) {
    record.Describe(fields);
};

/// What a Describe method lists its fields to. A plain value is an attribute and a record a child element, both
/// named after the field. A list is one child per item or, for plain values, one attribute of words. A field that
/// the data leaves out keeps its default; anything in the data that no field takes is an error.
class Fields {
public:
    /// Reads the element into the record, or throws DataError.
    template <Record T>
    static void Read(const DataElement& element, T& record, Node* node = nullptr, Node* scope = nullptr) {
        Fields fields(element, node, scope);
        record.Describe(fields);
        fields.RejectLeftovers();
    }

    /// The component's field of that name, for an animator.
    static std::optional<AnimatedField> FindAnimated(Component& component, std::string_view name);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (_element) {
            ReadField(name, value);
        } else if (name == _sought) {
            Offer(value);
        }
    }

    /// A field that the data must give.
    template <class T>
    void Require(std::string_view name, T& value) {
        if (_element && !Has(name)) Fail("'" + std::string(name) + "' is missing");
        (*this)(name, value);
    }

    /// False while an animator is only looking for a field.
    bool reading() const { return _element != nullptr; }
    bool Has(std::string_view name) const;
    /// Only while reading.
    const Origin& origin() const { return _element->origin; }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class Template;

    Fields() = default;
    Fields(const DataElement& element, Node* node, Node* scope);

    std::optional<FieldText> TakeAttribute(std::string_view name);
    std::vector<const DataElement*> TakeChildren(std::string_view name);
    const DataElement* TakeChild(std::string_view name);
    void RejectLeftovers() const;

    template <class T>
    void ReadChild(const DataElement& child, T& value) {
        if constexpr (Record<T>) {
            Read(child, value, _node, _scope);
        } else {
            ParseField(FieldText{child.text, child.origin, _node, _scope}, value);
        }
    }
    /// A template may also be written in place, as the one element inside the field's own.
    void ReadChild(const DataElement& child, std::shared_ptr<const Template>& value);

    template <class T>
    void ReadField(std::string_view name, T& value) {
        if constexpr (!Record<T>) {
            if (const auto text = TakeAttribute(name)) return ParseField(*text, value);
        }
        if (const DataElement* child = TakeChild(name)) ReadChild(*child, value);
    }

    template <class T>
    void ReadField(std::string_view name, std::optional<T>& value) {
        if (Has(name)) ReadField(name, value.emplace());
    }

    template <class T>
    void ReadField(std::string_view name, std::vector<T>& values) {
        if (Has(name)) values.clear();
        if constexpr (!Record<T>) {
            if (const auto text = TakeAttribute(name)) {
                for (std::string_view word : SplitWords(text->text))
                    ParseField(text->With(word), values.emplace_back());
            }
        }
        for (const DataElement* child : TakeChildren(name)) ReadChild(*child, values.emplace_back());
    }

    void Offer(float& value) { _found = {{&value}, nullptr, {}}; }
    void Offer(Vec2& value) { _found = {{&value.x, &value.y}, nullptr, {}}; }
    void Offer(Vec3& value) { _found = {{&value.x, &value.y, &value.z}, nullptr, {}}; }
    void Offer(Color& value) { _found = {{&value.r, &value.g, &value.b, &value.a}, nullptr, {}}; }
    void Offer(bool& value) { _found = {{}, &value, {}}; }
    template <class T>
    void Offer(T& value) {
        if constexpr (requires(const FieldText& text) { ParseField(text, value); }) {
            _found = {{}, nullptr, [&value](const FieldText& text) { ParseField(text, value); }};
        }
    }

    const DataElement* _element = nullptr;
    Node* _node = nullptr;
    Node* _scope = nullptr;
    std::vector<bool> _takenAttributes;
    std::vector<bool> _takenChildren;
    std::string_view _sought;
    std::optional<AnimatedField> _found;
};

/// The resource "path.xml", with its styles applied, or else "path.json"; nothing when neither exists.
std::optional<DataElement> ReadDataResource(const std::string& path);

/// Makes a record of a data resource, for a LoadResource function. Null when there is no such resource.
template <Record T>
std::shared_ptr<T> LoadRecord(const std::string& path) {
    const std::optional<DataElement> element = ReadDataResource(path);
    if (!element) return nullptr;
    auto record = std::make_shared<T>();
    Fields::Read(*element, *record);
    return record;
}
