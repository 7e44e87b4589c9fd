// Template mounting, node-tree helpers and the pointer-over-interface test of Utils::Util.
#include "framework/toolkit/util.h"

#include <algorithm>
#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace Utils::Util {

Node& Mount(const Template& prefab, Node& mount) {
    Node& copy = prefab.Instantiate(&mount);
    // Has to follow the instantiation under the mount, since the transform it resets is relative
    // to that parent.
    copy.ResetLocalTransform();
    return copy;
}

// Switches the direct children only; the parent's own flag stays as it was.
void ToggleChildren(Node& parent, bool isActive) {
    for (Node* child : parent.children()) child->SetActive(isActive);
}

int GetActiveChildCount(const Node& parent) {
    // Held in a local so that begin() and end() belong to the same list.
    const std::vector<Node*> children = parent.children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), std::mem_fn(&Node::activeSelf)));
}

Node* FindChildRecursively(Node& root, std::string_view name) {
    if (root.name == name) return &root;
    const std::vector<Node*> matches = root.FindAll(name);
    return matches.empty() ? nullptr : matches.front();
}

bool IsPointerOverUIObject() { return Ui::Get().IsPointerOverWidget(); }

bool IsPointerOverUIObject(const Canvas& canvas, Vec2 screenPosition) {
    Node& top = canvas.node();
    // The state from above the canvas is the starting point for collecting its items, and both
    // steps must use the same pass.
    const CanvasState state = CanvasStateAbove(top, CanvasPass::Input);
    return HitCanvasItems(CollectCanvasItems(top, state, CanvasPass::Input), screenPosition) != nullptr;
}

}  // namespace Utils::Util
