/*
 * Arranges the children of a widget in a row, a column or a grid. Each type answers InnerWidth,
 * then InnerHeight for a given width, and then places its children in ArrangeInside. The same
 * helpers serve measuring and placing, so a box sized to its content comes out with nothing left
 * to share. Item wraps a child so that lengths include its margins, and Share settles who grows or
 * shrinks along a row or column. Positions count upwards in y, so columns and grids start at the
 * top and subtract.
 */
#include "engine/ui/layout_group.h"

#include <limits>
#include <numeric>

#include "engine/data/fields.h"

namespace {

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.f); }

/// The length to which the longest must be cut for all to fit, so that a paragraph gives way before its heading.
float LongestThatFits(std::vector<float> lengths, float space) {
    std::sort(lengths.begin(), lengths.end());
    // Shortest first, so that what a short one leaves goes to the longer ones. For 20, 60 and 90
    // in 120, the first share is 40 and 20 fits; the other 100 makes shares of 50, which 60
    // exceeds, so the answer is 50. If all fit, or there are none, there is no limit.
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float share = space / static_cast<float>(lengths.size() - i);
        if (lengths[i] > share) return share;
        space -= lengths[i];
    }
    return std::numeric_limits<float>::infinity();
}

}  // namespace

float LayoutGroup::Item::Preferred(Axis axis, float width) const {
    const Vec2 margins = _widget->_margin.total();
    // The child is measured without its margins: a width of 100 with 10 on either side leaves it
    // 80.
    return _widget->Preferred(axis, width - margins.x) + Along(margins, axis);
}

float LayoutGroup::Item::Limit(Axis axis, float length) const {
    const float margins = Along(_widget->_margin.total(), axis);
    return _widget->Limit(axis, length - margins) + margins;
}

float LayoutGroup::Item::Fill(Axis axis, float space, float width) const {
    // The order decides: a size of its own beats stretching, and stretching beats the preferred
    // length. A child that can't shrink keeps its preferred length even where that is more than
    // the space.
    if (_widget->HasOwnSize(axis)) return Preferred(axis);
    if (_widget->_anchors.Stretches(axis)) return Limit(axis, space);
    const float preferred = Preferred(axis, width);
    return preferred > space && CanShrink(axis) ? Limit(axis, space) : preferred;
}

float LayoutGroup::Item::Hold(Axis axis, float fallback) const {
    // A stretched child has no side to hold to, so the caller's choice stands. Otherwise 0 is the
    // left or bottom and 1 the right or top.
    return _widget->_anchors.Stretches(axis) ? fallback : Along(_widget->_anchors.min, axis);
}

void LayoutGroup::Item::Place(Vec2 corner, Vec2 size) const {
    _widget->Place(_widget->_margin.Inside({corner.x, corner.y, size.x, size.y}));
}

bool LayoutGroup::Arranges(const RectTransform& child) { return child.node().activeSelf() && !child._ignoreLayout; }

bool LayoutGroup::CanShrink(Axis axis) {
    const std::vector<Item> children = items();
    return std::any_of(children.begin(), children.end(), [axis](const Item& item) { return item.CanShrink(axis); });
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields("align", _alignment);
}

std::vector<LayoutGroup::Item> LayoutGroup::items() const {
    // Gathered anew on each call, in the order of the nodes, so children that come, go or are
    // hidden need no bookkeeping.
    std::vector<Item> children;
    for (int i = 0; i < node().childCount(); ++i) {
        auto* child = node().child(i).GetComponent<RectTransform>();
        if (child && Arranges(*child)) children.emplace_back(*child);
    }
    return children;
}

float LayoutGroup::Gaps(Axis axis, size_t count) const {
    // Three items with a spacing of 8 have gaps of 16. Without the check for none, `count - 1`
    // would wrap round to a huge number.
    return count == 0 ? 0 : Along(_spacing, axis) * static_cast<float>(count - 1);
}

void LayoutGroup::Share(const std::vector<Item>& items, Axis axis, float space, std::vector<float>& lengths) {
    // A box that was sized to its content gives everyone just what they asked for.
    if (std::abs(space - Sum(lengths)) < 0.01f) return;

    // Flexible items give up their preferred length and divide what is left, rigid ones keep
    // theirs, and soft ones give way when space is short.
    float flex = 0, rigid = 0;
    std::vector<float> soft;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].flex() > 0) {
            flex += items[i].flex();
        } else if (items[i].CanShrink(axis)) {
            soft.push_back(lengths[i]);
        } else {
            rigid += lengths[i];
        }
    }
    const float spare = space - rigid - Sum(soft);
    // Flexible items count for nothing here, so soft ones are cut only when they and the rigid
    // ones don't fit. If they do fit, this is infinite and cuts nobody.
    const float longest = LongestThatFits(soft, space - rigid);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].flex() > 0) {
            // With 300 of space and 100 rigid, flexes of 1 and 3 get 50 and 150. What Limit
            // changes is not shared out again.
            lengths[i] = items[i].Limit(axis, spare * items[i].flex() / flex);
        } else if (lengths[i] > longest && items[i].CanShrink(axis)) {
            lengths[i] = items[i].Limit(axis, longest);
        }
    }
}

float RowLayout::InnerWidth() {
    const std::vector<Item> children = items();
    float width = Gaps(Axis::X, children.size());
    for (const Item& child : children) width += child.Preferred(Axis::X);
    return width;
}

float RowLayout::InnerHeight(float width) {
    const std::vector<Item> children = items();
    // Heights depend on the widths that the children will really get, as wrapped text grows taller
    // when it is narrower.
    const std::vector<float> widths = Widths(children, width);
    float height = 0;
    for (size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i].Preferred(Axis::Y, widths[i]));
    return height;
}

void RowLayout::ArrangeInside(const Rect& rect) {
    const std::vector<Item> children = items();
    const std::vector<float> widths = Widths(children, rect.width);
    // With 60 to spare, an alignment of 0.5 starts 30 in. When the row is too wide this turns
    // negative, and 0.5 lets it stick out evenly on both sides.
    float left = rect.x + (rect.width - Sum(widths) - Gaps(Axis::X, children.size())) * _alignment.point.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const float height = children[i].Fill(Axis::Y, rect.height, widths[i]);
        const float bottom = rect.y + (rect.height - height) * children[i].Hold(Axis::Y, _alignment.point.y);
        children[i].Place({left, bottom}, {widths[i], height});
        left += widths[i] + _spacing.x;
    }
}

std::vector<float> RowLayout::Widths(const std::vector<Item>& children, float width) const {
    std::vector<float> widths;
    for (const Item& child : children) widths.push_back(child.Preferred(Axis::X));
    Share(children, Axis::X, width - Gaps(Axis::X, children.size()), widths);
    return widths;
}

float ColumnLayout::InnerWidth() {
    float width = 0;
    for (const Item& child : items()) width = std::max(width, child.Preferred(Axis::X));
    return width;
}

float ColumnLayout::InnerHeight(float width) {
    const std::vector<Item> children = items();
    float height = Gaps(Axis::Y, children.size());
    for (const Item& child : children) height += child.Preferred(Axis::Y, child.Fill(Axis::X, width));
    return height;
}

void ColumnLayout::ArrangeInside(const Rect& rect) {
    const std::vector<Item> children = items();
    const float space = rect.height - Gaps(Axis::Y, children.size());
    std::vector<float> heights;
    // Measured just as in InnerHeight; otherwise the sum would not match a box sized to its
    // content, and Share would alter the heights.
    for (const Item& child : children) heights.push_back(child.Preferred(Axis::Y, child.Fill(Axis::X, rect.width)));
    Share(children, Axis::Y, space, heights);

    // An alignment of 1 starts at the top edge, 0.5 half of the spare space below it.
    float top = rect.max().y - (space - Sum(heights)) * (1 - _alignment.point.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const float width = children[i].Fill(Axis::X, rect.width);
        const float left = rect.x + (rect.width - width) * children[i].Hold(Axis::X, _alignment.point.x);
        children[i].Place({left, top - heights[i]}, {width, heights[i]});
        top -= heights[i] + _spacing.y;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("columns", _columns);
}

float GridLayout::InnerWidth() {
    float widest = 0;
    for (const Item& child : items()) widest = std::max(widest, child.Preferred(Axis::X));
    // All columns are as wide as the widest child: at 40, three columns with a spacing of 5 ask
    // for 130.
    return widest * static_cast<float>(columns()) + Gaps(Axis::X, columns());
}

float GridLayout::InnerHeight(float width) {
    const std::vector<float> heights = RowHeights(items(), CellWidth(width));
    return Sum(heights) + Gaps(Axis::Y, heights.size());
}

void GridLayout::ArrangeInside(const Rect& rect) {
    const std::vector<Item> children = items();
    const float cellWidth = CellWidth(rect.width);
    const std::vector<float> heights = RowHeights(children, cellWidth);
    float top = rect.max().y - (rect.height - Sum(heights) - Gaps(Axis::Y, heights.size())) * (1 - _alignment.point.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t column = i % columns();
        const Vec2 cell{cellWidth, heights[i / columns()]};
        const Vec2 corner{rect.x + static_cast<float>(column) * (cell.x + _spacing.x), top - cell.y};
        const float width = children[i].Fill(Axis::X, cell.x);
        const Vec2 size{width, children[i].Fill(Axis::Y, cell.y, width)};
        // Within its cell a child follows its own anchors, or else sits in the middle. The group's
        // alignment only decides where the rows start.
        const Vec2 hold{children[i].Hold(Axis::X, 0.5f), children[i].Hold(Axis::Y, 0.5f)};
        children[i].Place(corner + (cell - size) * hold, size);
        // The next row starts below this one once the last column is done.
        if (column + 1 == columns()) top -= cell.y + _spacing.y;
    }
}

float GridLayout::CellWidth(float width) const {
    // A width of 320 with three columns and a spacing of 10 gives cells of 100.
    return (width - Gaps(Axis::X, columns())) / static_cast<float>(columns());
}

std::vector<float> GridLayout::RowHeights(const std::vector<Item>& children, float cellWidth) const {
    // Rounds up, so 7 children in 3 columns make 3 rows, and no children make none. Needs at least
    // one column, as it divides by their number.
    std::vector<float> heights((children.size() + columns() - 1) / columns());
    for (size_t i = 0; i < children.size(); ++i) {
        float& height = heights[i / columns()];
        height = std::max(height, children[i].Preferred(Axis::Y, children[i].Fill(Axis::X, cellWidth)));
    }
    return heights;
}
