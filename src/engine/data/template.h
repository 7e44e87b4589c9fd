#pragma once

#include "engine/data/data_element.h"
#include "engine/scene/node.h"

class Template;

/// As a field: a resource path ("Prefabs/fader"), or the template's own element inside one named after the field.
using TemplatePtr = std::shared_ptr<const Template>;

/// A tree of nodes and components, as data, from which any number of copies are made. The references inside a copy
/// point at that copy's own nodes.
class Template {
public:
    explicit Template(DataElement root) : _root(std::move(root)) {}

    static std::shared_ptr<Template> LoadResource(const std::string& path);
    /// Throws DataError when the resource is missing.
    static TemplatePtr Require(const std::string& path);
    /// A template written in place, with the shared styles applied.
    static TemplatePtr FromXml(std::string xml, const std::string& file = "inline.xml");

    std::string_view name() const { return _root.Get("name"); }

    /// A copy with the transform and active flag that it was written with, at the top of the active scene unless a
    /// parent is given. Throws DataError, leaving nothing behind, when the data is wrong.
    Node& Instantiate(Node* parent = nullptr) const;
    /// A copy that is switched off, so that none of its code has run.
    Node& InstantiateInactive(Node* parent = nullptr) const;

    /// A copy's component on its root. Throws DataError if it has none.
    template <class T>
    T& Instantiate(Node* parent = nullptr) const {
        T* component = Instantiate(parent).GetComponent<T>();
        if (!component) _root.origin.Fail("the template's root lacks the component that its user needs");
        return *component;
    }

private:
    friend class World;

    struct Binding;

    /// Fills a switched-off node with the tree.
    void BuildInto(Node& root) const;
    static void Build(const DataElement& element, Node& node, std::vector<Binding>& bindings);
    static void BindNode(const Binding& binding, Node& root);

    DataElement _root;
};
