#include "engine/ui/pointer_router.h"

#include "engine/platform/input.h"
#include "engine/util/log.h"

namespace {

template <class Handler>
std::vector<Component*> HandlersOn(const Node* node) {
    std::vector<Component*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->components()) {
        if (component->isActiveAndEnabled() && component->As<Handler>()) {
            handlers.push_back(component.get());
        }
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->parent();
    return node;
}

/// All of a node's handlers hear the event, even if the first one switches the node off.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (Component* component : HandlersOn<Handler>(node)) {
        if (!component->expired()) LogExceptions([&] { (component->As<Handler>()->*method)(event); });
    }
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Node* node) {
    return std::any_of(nodes.begin(), nodes.end(), [node](const Node* held) { return held == node; });
}

}  // namespace

void PointerRouter::Update(Node* hit, float dragThreshold) {
    if (Input::pointerWentDown()) _pressPosition = _lastDragPosition = Input::pointerPosition();
    const PointerEvent event{Input::pointerPosition(), _pressPosition, Input::wheel()};

    Hover(hit, event);
    if (Input::pointerWentDown()) Press(hit, event);
    Drag(event, dragThreshold);
    if (!Input::isPointerHeld()) Release(Input::pointerWentUp() ? hit : nullptr, event);
    if (event.wheel != Vec2()) Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, event);
    if (!Input::hasPointer()) Hover(nullptr, event);
}

void PointerRouter::Hover(Node* hit, const PointerEvent& event) {
    std::vector<Handle<Node>> chain;
    for (Node* node = hit; node; node = node->parent()) chain.emplace_back(node);
    const std::vector<Handle<Node>> before = std::exchange(_hovered, chain);
    for (Node* node : before) {
        if (!Holds(chain, node)) Send(node, &PointerHandler::OnPointerExit, event);
    }
    for (Node* node : chain) {
        if (!Holds(before, node)) Send(node, &PointerHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press(Node* hit, const PointerEvent& event) {
    _pressed = NearestWith<PointerHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    _dragging = false;
    Send(_pressed.get(), &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Drag(const PointerEvent& event, float threshold) {
    if (!_dragged || std::exchange(_lastDragPosition, event.position) == event.position) return;
    if (!_dragging) {
        // A button in a list puts up with a shaky finger, and lets go once the list really moves.
        const bool takesOver = _dragged.get() != _pressed.get();
        if (takesOver && Distance(event.position, _pressPosition) < threshold) return;
        if (takesOver) Send(std::exchange(_pressed, nullptr).get(), &PointerHandler::OnPointerUp, event);
        _dragging = true;
        Send(_dragged.get(), &DragHandler::OnBeginDrag, event);
    }
    Send(_dragged.get(), &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Node* hit, const PointerEvent& event) {
    const Handle<Node> pressed = std::exchange(_pressed, nullptr), dragged = std::exchange(_dragged, nullptr);
    const bool wasDragging = std::exchange(_dragging, false);
    const bool isClick = pressed && !wasDragging && hit && (hit == pressed.get() || hit->IsUnder(*pressed));
    Send(pressed.get(), &PointerHandler::OnPointerUp, event);
    if (isClick) Send(pressed.get(), &PointerHandler::OnPointerClick, event);
    if (wasDragging) Send(dragged.get(), &DragHandler::OnEndDrag, event);
}
