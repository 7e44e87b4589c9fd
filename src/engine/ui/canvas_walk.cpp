/*
 * Flattens the tree below a canvas into a list from back to front, then draws the list or searches
 * it for the pointer. Collect hands the state down by value, so what a node changes reaches its
 * descendants but not its siblings. To start from a node in the middle of a tree, CanvasStateAbove
 * first applies the elements of its ancestors, from the root down.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/batch.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

template <class T, class Function>
void ForEachEnabled(const Node& node, Function function) {
    for (const auto& component : node.components()) {
        if (T* match = component->isActiveAndEnabled() ? component->As<T>() : nullptr) function(*match);
    }
}

/// Lets the node's elements change the state, and returns where the node then shows.
Placement Enter(const Node& node, RectTransform* widget, CanvasState& state, CanvasPass pass) {
    const Rect rect = widget ? widget->rect() : Rect();
    // An element may change worldToPixels, so the placement is worked out anew for each one, and
    // once more for the result.
    ForEachEnabled<CanvasElement>(node, [&](CanvasElement& element) {
        element.Affect(state, {rect, state.worldToPixels * node.localToWorld()}, pass);
    });
    return {rect, state.worldToPixels * node.localToWorld()};
}

CanvasState StateBelow(Node& root, Node& node, CanvasPass pass);

CanvasState StateAbove(Node& root, Node& node, CanvasPass pass) {
    // The two functions call each other up to the root, and the states are applied on the way
    // back. For a button in a panel, that is the root's starting state, then the root's elements,
    // then the panel's. The node must be the root or lie below it.
    if (&node != &root) return StateBelow(root, *node.parent(), pass);
    auto* canvas = root.GetComponent<Canvas>();
    // CanvasRootOf picks only nodes with one of the two components, so a root without a Canvas has
    // a WorldCanvas.
    return canvas ? canvas->FitScreen() : root.GetComponent<WorldCanvas>()->StartingState();
}

CanvasState StateBelow(Node& root, Node& node, CanvasPass pass) {
    CanvasState state = StateAbove(root, node, pass);
    Enter(node, node.GetComponent<RectTransform>(), state, pass);
    return state;
}

/// The parts of one figure are ordered among themselves as a camera would order them.
void SortFigure(std::span<CanvasItem> items) {
    std::vector<Drawable*> parts;
    for (const CanvasItem& item : items) {
        // A single canvas element among the parts leaves the whole figure in the order of the
        // tree.
        if (!item.drawable) return;
        parts.push_back(item.drawable);
    }
    Drawable::Sort(parts);
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto isPart = [&](const CanvasItem& item) { return item.drawable == parts[i]; };
        // Whole items are swapped, so each drawable keeps its state and placement. C A B, to be
        // sorted as A B C, becomes A C B and then A B C; slots before i are already settled.
        std::swap(items[i], *std::find_if(items.begin(), items.end(), isPart));
    }
}

void Collect(const Node& node, CanvasState state, CanvasPass pass, bool inFigure, std::vector<CanvasItem>& items) {
    auto* widget = node.GetComponent<RectTransform>();
    const Placement placement = Enter(node, widget, state, pass);
    // Leaves out the whole branch, in both passes: what is invisible or wholly clipped takes no
    // input either.
    if (state.tint.a <= 0 || (state.clip && state.clip->empty())) return;

    const size_t first = items.size();
    ForEachEnabled<CanvasElement>(node, [&](CanvasElement& element) {
        items.push_back({&element, nullptr, state, placement});
    });
    if (pass == CanvasPass::Draw) {
        ForEachEnabled<Drawable>(node, [&](Drawable& drawable) {
            // Drawing a WorldCanvas collects from its own node, so listing it here would make it
            // draw itself without end.
            if (!drawable.As<WorldCanvas>()) items.push_back({nullptr, &drawable, state, placement});
        });
    }
    for (int i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        // A nested Canvas collects its own branch when it is drawn, at its own sorting order.
        // Children of a plain node are told that they are inside a figure.
        if (child.activeSelf() && !child.GetComponent<Canvas>()) Collect(child, state, pass, !widget, items);
    }
    // Only the topmost plain node sorts, once all the parts below it are in the list; a plain arm
    // on a plain body leaves it to the body.
    if (!widget && !inFigure) SortFigure(std::span(items).subspan(first));
}

}  // namespace

Node* CanvasRootOf(Node& node) {
    Node* root = nullptr;
    for (Node* above = &node; above; above = above->parent()) {
        // Goes on to the top, so the outermost canvas wins over those nested in it.
        if (above->GetComponent<Canvas>() || above->GetComponent<WorldCanvas>()) root = above;
    }
    return root;
}

CanvasState CanvasStateAbove(Node& node, CanvasPass pass) {
    Node* root = CanvasRootOf(node);
    return root ? StateAbove(*root, node, pass) : CanvasState();
}

std::vector<CanvasItem> CollectCanvasItems(Node& top, const CanvasState& state, CanvasPass pass) {
    std::vector<CanvasItem> items;
    Collect(top, state, pass, false, items);
    return items;
}

void DrawCanvasItems(Batch& batch, const std::vector<CanvasItem>& items) {
    const std::optional<Rect> outerClip = batch.clip();
    for (const CanvasItem& item : items) {
        if (batch.clip() != item.state.clip) batch.SetClip(item.state.clip);
        if (item.element) {
            if (const auto* graphic = item.element->As<Graphic>()) batch.SetMaterial(graphic->material());
            item.element->Draw(batch, item.state, item.placement);
            // Reset after each element, so that the material does not carry over to a drawable
            // that follows.
            batch.SetMaterial(nullptr);
        } else {
            item.drawable->Draw(batch, item.placement.toPixels, item.state.tint.a);
        }
    }
    // A WorldCanvas gets here in the midst of other drawing, which goes on with the clip it had
    // set.
    batch.SetClip(outerClip);
}

Node* HitCanvasItems(const std::vector<CanvasItem>& items, Vec2 pixel) {
    // Backwards, since the last item drawn is in front.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto& [rect, toPixels] = item->placement;
        // A zero cross product means a widget flattened to a line or a point, whose transform has
        // no inverse.
        if (!item->element || !item->state.takesInput || Cross(toPixels.xAxis, toPixels.yAxis) == 0) continue;
        if (item->state.clip && !item->state.clip->Contains(pixel)) continue;
        if (item->element->Catches(toPixels.Inverse().Apply(pixel), rect)) return &item->element->node();
    }
    return nullptr;
}
