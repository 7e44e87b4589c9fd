/*
 * Reports the widgets in sight from the same flattened list that drawing and hit testing use.
 * Lister takes that list once and walks it from back to front, adding at most one control for a
 * run of items on one node, then labels and links. Each entry passes through Add, which drops what
 * is out of sight and tries a hit in the middle of the rest.
 */
#include "engine/ui/inspection.h"

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"

namespace {

Rect InSight(const CanvasItem& item, const Rect& local) {
    // A turned widget gives the upright box around it, cut to the viewport and then to the clip,
    // if there is one.
    const Rect bounds = item.placement.toPixels.Bounds(local).Intersection(Renderer::Get().viewport());
    return item.state.clip ? bounds.Intersection(*item.state.clip) : bounds;
}

std::string ControlKind(const Node& node) {
    if (node.GetComponent<Button>()) return "button";
    if (node.GetComponent<Toggle>()) return "toggle";
    if (node.GetComponent<Slider>()) return "slider";
    if (node.GetComponent<InputField>()) return "field";
    if (node.GetComponent<ScrollView>()) return "scroll";
    // Comes last, as a catch-all for what the named kinds leave. Labels are left out because
    // AddLabel reports them and their links.
    if (node.GetComponent<PointerHandler>() && !node.GetComponent<Label>()) return "target";
    return "";
}

std::string WordsOn(const Node& node) {
    // Takes the text as shown, so a password comes out masked.
    if (const auto* field = node.GetComponent<InputField>()) return field->shownText();
    std::string words;
    // Words on anything but a Selectable are left to AddLabel, which lists them as labels of their
    // own.
    if (!node.GetComponent<Selectable>()) return words;
    for (const Label* label : node.GetComponentsInChildren<Label>()) {
        if (label->enabled() && !label->text().empty()) words += (words.empty() ? "" : " ") + label->plainText();
    }
    return words;
}

class Lister {
public:
    std::vector<VisibleWidget> Run() {
        const Node* previous = nullptr;
        for (const CanvasItem& item : _items) {
            Node& node = item.element->node();
            // A node with both a picture and a label yields two items in a row but is one control.
            if (std::exchange(previous, &node) != &node) AddControl(item, node);
            if (auto* label = item.element->As<Label>()) AddLabel(item, *label);
        }
        // Empties the list, so a Lister runs once.
        return std::move(_widgets);
    }

private:
    void AddControl(const CanvasItem& item, Node& node) {
        const std::string kind = ControlKind(node);
        if (kind.empty()) return;
        const auto* control = node.GetComponent<Selectable>();
        // A plain pointer handler has no Selectable to switch it off and counts as usable.
        const bool usable = !control || (control->enabled() && control->IsInteractable());
        Add(node, kind, WordsOn(node), InSight(item, item.placement.rect), usable);
    }

    void AddLabel(const CanvasItem& item, Label& label) {
        Node& node = label.node();
        if (label.text().empty() || label.color().a <= 0) return;
        if (!node.GetComponentInParent<Selectable>()) {
            Add(node, "label", label.plainText(), InSight(item, item.placement.rect), false);
        }
        // Links are listed even on a control. Their boxes count from the corner of TextRect and
        // are shifted to the widget's coordinates first.
        for (auto [id, box] : label.layout().LinkBoxes()) {
            box = Rect::Between(box.min() + label.TextRect().min(), box.max() + label.TextRect().min());
            Add(node, "link", id, InSight(item, box), true);
        }
    }

    void Add(Node& node, std::string kind, std::string text, const Rect& rect, bool usable) {
        if (rect.empty()) return;
        const Node* hit = usable ? HitCanvasItems(_items, rect.center()) : nullptr;
        // A hit on a child, such as the picture on a button, counts as reaching the control. A hit
        // on something laid over it does not.
        const bool reached = hit && (hit == &node || hit->IsUnder(node));
        _widgets.push_back({&node, node.path(), std::move(kind), std::move(text), rect, reached});
    }

    const std::vector<CanvasItem> _items = Ui::Get().VisibleItems();
    std::vector<VisibleWidget> _widgets;
};

}  // namespace

std::vector<VisibleWidget> ListVisibleWidgets() { return Lister().Run(); }

std::vector<std::string> ListOverflowingLabels() {
    std::vector<std::string> overflowing;
    for (const CanvasItem& item : Ui::Get().VisibleItems()) {
        auto* label = item.element->As<Label>();
        // Overflows arranges the text for the widget's present size before it answers.
        if (label && label->color().a > 0 && label->Overflows()) {
            overflowing.push_back(label->node().path() + ": " + label->plainText());
        }
    }
    return overflowing;
}
