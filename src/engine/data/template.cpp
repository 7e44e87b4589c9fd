/*
 * Builds live nodes and components from a tree of data elements. Build first creates the whole
 * tree and records a Binding for each node and component; BuildInto then reads their fields, and
 * calls OnLoaded when all are read. The copy stays inactive throughout, and Instantiate activates
 * it last unless the data says otherwise.
 */
#include "engine/data/template.h"

#include <fmt/core.h>

#include "engine/data/component_registry.h"
#include "engine/data/fields.h"
#include "engine/data/style_sheet.h"

/// An element whose fields are read once the whole tree stands, so that references can point anywhere in it.
struct Template::Binding {
    // Points into the template's own tree, which must stay in place until binding is done.
    const DataElement* element;
    Node* node;
    Component* component;  // For a node's own element, the component that came with it, if any.
    bool isNode;
};

std::shared_ptr<Template> Template::LoadResource(const std::string& path) {
    std::optional<DataElement> root = ReadDataResource(path);
    if (!root) return nullptr;
    // "ui/Main" gives the name "Main". Without a slash, npos + 1 wraps to 0 and the whole path is
    // used.
    if (!root->Find("name")) root->Set({"name", path.substr(path.rfind('/') + 1), root->origin});
    return std::make_shared<Template>(std::move(*root));
}

TemplatePtr Template::Require(const std::string& path) {
    TemplatePtr loaded = Resources::Load<const Template>(path);
    if (!loaded) throw DataError(path + ".xml: there is no such file");
    return loaded;
}

TemplatePtr Template::FromXml(std::string xml, const std::string& file) {
    return std::make_shared<const Template>(StyleSheet::Get().Apply(ParseXml(std::move(xml), file)));
}

Node& Template::Instantiate(Node* parent) const {
    Node& copy = InstantiateInactive(parent);
    copy.SetActive(_root.Get("active") != "false");
    return copy;
}

Node& Template::InstantiateInactive(Node* parent) const {
    Node& copy = Node::Create(std::string(name()), parent);
    copy.SetActive(false);
    try {
        BuildInto(copy);
    } catch (...) {
        // Removes the half-built copy, so a failed build leaves no stray nodes under the parent.
        copy.DestroyImmediate();
        throw;
    }
    return copy;
}

void Template::BuildInto(Node& root) const {
    if (_root.name != "Scene" && !ComponentRegistry::Get().IsNodeElement(_root.name)) {
        _root.origin.Fail(fmt::format("<{}> cannot be the root of a template", _root.name));
    }
    std::vector<Binding> bindings;
    Build(_root, root, bindings);

    for (const Binding& binding : bindings) {
        if (binding.isNode) {
            BindNode(binding, root);
            continue;
        }
        Fields fields(*binding.element, binding.node, &root);
        fields("enabled", binding.component->_enabled);
        binding.component->Describe(fields);
        fields.RejectLeftovers();
    }
    // A separate loop, so that OnLoaded finds the fields of every other component in the tree
    // already read.
    for (const Binding& binding : bindings) {
        if (binding.component) binding.component->OnLoaded();
    }
}

void Template::Build(const DataElement& element, Node& node, std::vector<Binding>& bindings) {
    const ComponentRegistry& registry = ComponentRegistry::Get();
    std::unique_ptr<Component> own = registry.CreateForNodeElement(element.name);
    // Recorded before the children, so a parent is bound before its descendants; BindNode relies
    // on this for layers.
    bindings.push_back({&element, &node, own ? &node.AddComponent(std::move(own)) : nullptr, true});

    for (const DataElement& child : element.children) {
        if (registry.IsNodeElement(child.name)) {
            // Named already here, because references are looked up by name while other nodes are
            // still unbound.
            Build(child, Node::Create(std::string(child.Get("name")), &node), bindings);
        } else if (std::unique_ptr<Component> component = registry.Create(child.name)) {
            bindings.push_back({&child, &node, &node.AddComponent(std::move(component)), false});
        } else {
            child.origin.Fail(fmt::format("there is no component <{}>", child.name));
        }
    }
}

void Template::BindNode(const Binding& binding, Node& root) {
    Node& node = *binding.node;
    Fields fields(*binding.element, &node, &root);
    // Marks all children as taken: Build has made nodes and components of them, and
    // RejectLeftovers would otherwise refuse them.
    fields._takenChildren.flip();
    if (binding.component) binding.component->Describe(fields);

    // A widget has a position of its own kind: the node reads only what its component has left.
    const auto read = [&](std::string_view name, auto& value) {
        const DataAttribute* attribute = binding.element->Find(name);
        if (attribute && !fields._takenAttributes[attribute - binding.element->attributes.data()]) fields(name, value);
    };
    bool active = true;
    // The parent's layer is the default, which a "layer" attribute may then override. The root
    // keeps the layer it has.
    if (&node != &root) node.layer = node._parent->layer;
    read("name", node.name);
    read("tag", node.tag);
    read("layer", node.layer);
    read("active", active);
    read("position", node._position);
    read("scale", node._scale);
    read("rotation", node._rotation);
    fields.RejectLeftovers();
    // The transform members were written directly, so anything derived from them has to be marked
    // stale.
    node.InvalidateTransform();
    // The root's state is left to Instantiate, so that it stays inactive until the build is
    // complete.
    if (&node != &root) node.SetActive(active);
}
