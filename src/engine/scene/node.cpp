/*
 * Keeps the scene tree: ownership of children and components, activity, and cached transforms. A
 * change of the tree or of a flag is made first, and handlers are told afterwards, since they may
 * change the tree again. Activity spreads down from a node and yields the list of affected
 * components, which are then stopped, created and settled in separate passes. Removed nodes and
 * components are handed to the World instead of being freed on the spot, because their code may
 * still be running. Transforms are marked stale downwards and recomputed on demand upwards.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == item; });
}

// The item must be in the list, as the place found is used unchecked. The slot is erased before
// returning, so the caller becomes the sole owner.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto place = PlaceOf(list, item);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &World::Get().activeRoot();
    if (parent->expired()) throw std::logic_error("'" + name + "' cannot be made under a destroyed node");
    Node& node = *parent->_children.emplace_back(new Node(std::move(name)));
    node._parent = parent;
    // The new node has no components yet, so the flag can be copied without running any handlers.
    node._activeInHierarchy = parent->_activeInHierarchy;
    parent->Notify(&Component::OnChildrenChanged);
    return node;
}

std::string Node::path() const { return parent() ? _parent->path() + "/" + name : name; }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::RefreshActivity() {
    // The list is complete before the first handler runs, so handlers may add or move nodes
    // without disturbing the walk.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Each step looks at the state of that moment, since an earlier one may have switched nodes again.
    for (Component* component : affected) {
        if (!component->node()._activeInHierarchy) component->StopAllRoutines();
    }
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->Settle();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // An unchanged node leaves its subtree unchanged too. Under a parent being switched on, a
    // child whose own flag is off stays inactive, and the walk stops there.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    World::Get().AtEndOfFrame(Guard(this, [this] { DestroyImmediate(); }));
}

void Node::DestroyImmediate() {
    if (expired() || std::exchange(_dying, true)) return;
    // With `_dying` set this counts as switching the subtree off, so routines stop and OnDisable
    // runs before any OnDestroy below.
    RefreshActivity();
    for (Component* component : ComponentsBelow()) component->RunDestroyStep();
    ExpireSubtree();
    // The parent pointer stays, so that code still running on this node can read its path and position.
    if (_parent) World::Get().Bury(Detach());
}

void Node::ExpireSubtree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireSubtree();
}

std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self = Take(_parent->_children, this);
    // Sent after the removal, so the handlers no longer find this node among the children.
    _parent->Notify(&Component::OnChildrenChanged);
    return self;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (_dying || expired()) return;
    if (!parent) {
        // Climbs to the hidden root: for a node two levels below it, the loop moves from the
        // parent to the root and stops, as the root has no parent.
        for (parent = _parent; parent->_parent;) parent = parent->_parent;
    }
    // Putting a node under itself or its own descendant would cut a ring loose from the tree, with
    // no owner outside it.
    if (parent == this || parent->expired() || parent->IsUnder(*this)) {
        throw std::logic_error("'" + path() + "' cannot be put under '" + parent->path() + "'");
    }
    // Read while the old parent still applies; after the move the same local values give another
    // place.
    const Vec3 worldPosition = position();
    std::unique_ptr<Node> self = Detach();
    parent->_children.push_back(std::move(self));
    _parent = parent;
    InvalidateTransform();
    // Keeps the position only. Rotation and scale stay local, so they may look different under the
    // new parent.
    if (keep == Keep::WorldPosition) SetPosition(worldPosition);

    // Runs before the activity is refreshed, so components hear of the new parent before the move
    // enables or disables them.
    for (Component* component : ComponentsBelow()) component->Run(&Component::OnParentChanged);
    RefreshActivity();
    parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsUnder(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy;
    copy.reserve(_children.size());
    for (const auto& child : _children) copy.push_back(child.get());
    return copy;
}

int Node::siblingIndex() const {
    return static_cast<int>(PlaceOf(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (expired()) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<Node> self = Take(siblings, this);
    // The node is already out, so childCount() is the end of the list. With three siblings, index
    // 5 is clamped to 2, which puts the node last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), std::move(self));
    _parent->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Tries each node that matches the first name, so "a/b" still succeeds when the first "a" has
    // no "b" below it but a later one does.
    for (Node* match : FindAll(path.substr(0, slash))) {
        if (Node* found = slash == path.npos ? match : match->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::FindAll(std::string_view name) const {
    std::vector<Node*> found;
    CollectNamed(name, found);
    return found;
}

void Node::CollectNamed(std::string_view name, std::vector<Node*>& found) const {
    for (const auto& child : _children) {
        // A node is added before its descendants, which gives the tree order that Find relies on
        // for its first match.
        if (child->name == name) found.push_back(child.get());
        child->CollectNamed(name, found);
    }
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) InvalidateTransform();
}

void Node::ResetLocalTransform() {
    SetLocalPosition({});
    SetLocalScale({1, 1, 1});
    SetLocalRotation(0);
}

void Node::SetOrigin(Vec2 origin) {
    if (std::exchange(_origin, origin) != origin) InvalidateTransform();
}

const Transform& Node::localToWorld() const {
    if (std::exchange(_transformStale, false)) {
        _localToWorld = Transform::From(_position + Vec3(_origin, 0), _rotation, _scale);
        // The parent refreshes itself first, and so on up the tree. A fresh node therefore has
        // fresh ancestors, which is what lets InvalidateTransform stop early at a stale one.
        if (_parent) _localToWorld = _parent->localToWorld() * _localToWorld;
    }
    return _localToWorld;
}

void Node::SetPosition(Vec3 position) {
    // Takes the world point into the parent's space, then removes the origin that localToWorld
    // adds. With an origin at x 100, a point at x 130 in the parent gives a local x of 30.
    SetLocalPosition(_parent->localToWorld().Inverse().ApplyWithDepth(position) - Vec3(_origin, 0));
}

void Node::InvalidateTransform() {
    if (std::exchange(_transformStale, true)) return;  // Everything under a stale node is stale already.
    for (const auto& child : _children) child->InvalidateTransform();
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Must be set before the next two calls, which read the node's activity.
    added._node = this;
    added.CreateIfDue();
    added.Settle();
    return added;
}

// Buried and not deleted, as the component may be removing itself from one of its own handlers.
void Node::RemoveComponent(Component& component) { World::Get().Bury(Take(_components, &component)); }

std::vector<Component*> Node::ComponentsBelow() const {
    return GetComponentsInChildren<Component>(Search::IncludeInactive);
}

void Node::Notify(Component::Step step) {
    // Goes by index and rereads the size, because a handler may add or remove components. It stops
    // once a handler destroys the node.
    for (size_t i = 0; i < _components.size() && !_dying; ++i) _components[i]->Run(step);
}
