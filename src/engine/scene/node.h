#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/util/math.h"

/// Whether a search below a node enters the nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// Whether a node that changes parent keeps its local values or its place in the world.
enum class Keep { Local, WorldPosition };

/// One object of a scene: a name, a transform, components and children. Parents own their children; anything else
/// holds a Handle, or a pointer for no longer than the frame.
class Node final : public Object {
public:
    /// A new active node, at the top of the active scene unless a parent is given.
    static Node& Create(std::string name, Node* parent = nullptr);

    std::string name;
    std::string tag;
    Layer layer;

    /// The names from the top of the scene down to this node, joined by "/".
    std::string path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the node and its subtree at the end of the frame.
    void Destroy();
    /// Destroys them now. Their memory lasts until the frame ends, so a handler may destroy its own node.
    void DestroyImmediate();

    /// Null for a node at the top of its scene.
    Node* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the parent's last child; null moves it to the top of its scene.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    bool IsUnder(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    Node& child(int index) const { return *_children.at(index); }
    /// A copy, so that the caller may move or destroy children while walking it.
    std::vector<Node*> children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->childCount() - 1); }

    /// The first descendant of that name, in tree order, inactive ones included. "a/b" finds b somewhere under a.
    Node* Find(std::string_view path) const;
    /// Every descendant of that name.
    std::vector<Node*> FindAll(std::string_view name) const;

    Vec3 localPosition() const { return _position; }
    Vec3 localScale() const { return _scale; }
    float localRotation() const { return _rotation; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    /// Scales x and y alike, leaving depth alone.
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, _scale.z}); }
    void SetLocalRotation(float degrees);
    /// Position zero, scale one, no rotation.
    void ResetLocalTransform();
    /// The point of the parent from which the local position is measured. Layout sets it for widgets.
    void SetOrigin(Vec2 origin);

    const Transform& localToWorld() const;
    Vec3 position() const { return localToWorld().origin; }
    void SetPosition(Vec3 position);

    /// On an active node the component is created and enabled at once.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// T may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = component->As<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// On this node and below, in tree order. The node's own active flag is not consulted.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        CollectComponents(search, matches);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit Node(std::string name) : name(std::move(name)) {}

    template <class T>
    void CollectComponents(Search search, std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = component->As<T>()) found.push_back(match);
        }
        for (const auto& child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) child->CollectComponents(search, found);
        }
    }

    std::vector<Component*> ComponentsBelow() const;
    void CollectNamed(std::string_view name, std::vector<Node*>& found) const;
    void RemoveComponent(Component& component);
    std::unique_ptr<Node> Detach();
    void Notify(Component::Step step);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void ExpireSubtree();
    void InvalidateTransform();

    Node* _parent = nullptr;  // Null only for the hidden root of a scene.
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _origin;
    Vec3 _position;
    Vec3 _scale{1, 1, 1};
    float _rotation = 0;
    mutable Transform _localToWorld;
    mutable bool _transformStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
};

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}
