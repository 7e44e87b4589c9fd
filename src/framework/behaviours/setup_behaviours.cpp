/*
 * Small components that each make one adjustment as they are created or started: deleting
 * children, activating targets, turning off a button's hover look, or setting active states down a
 * tree. They work independently and share no state.
 */
#include "framework/behaviours/setup_behaviours.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"

void DeleteChildren::OnCreate() {
    // The list is a copy, so destroying children does not disturb the loop over it.
    const std::vector<Node*> children = node().children();
    std::for_each(children.rbegin(), children.rend(), std::mem_fn(&Node::DestroyImmediate));
}

void EnableIfMobile::Describe(Fields& fields) { fields("targets", _targets); }

void EnableIfMobile::OnStart() {
    for (const Handle<Node>& target : _targets) target->SetActive(true);
}

namespace Utils {

void RemoveButtonHighlight::Describe(Fields& fields) { fields("button", _button); }

void RemoveButtonHighlight::OnCreate() {
    // An unset button falls back to the one on this node.
    if (!_button) _button = GetComponent<Button>();
    _button->SetShowsHover(false);
}

}  // namespace Utils

namespace Ostrand::Util {

void ActivateOnAwake::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("active", _active);
}

void ActivateOnAwake::OnCreate() {
    if (_mode != Mode::Children) node().SetActive(_active);
    if (_mode == Mode::Self) return;
    for (Node* child : node().children()) SetActiveRecursively(*child, _active, false);
}

void ActivateOnAwake::SetActiveRecursively(Node& rootObject, bool active, bool ignoreScript) {
    // A descendant with its own ActivateOnAwake is skipped along with everything below it, so that
    // its own settings decide there.
    if (!ignoreScript && rootObject.GetComponent<ActivateOnAwake>()) return;
    rootObject.SetActive(active);
    for (Node* child : rootObject.children()) SetActiveRecursively(*child, active, false);
}

}  // namespace Ostrand::Util
