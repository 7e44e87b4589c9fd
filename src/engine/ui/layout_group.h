/// Rows, columns and grids. A group places its widget's active children and gives the widget its preferred size.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

class LayoutGroup : public Component, public LayoutContent {
public:
    /// Whether a group places this child, or leaves it to its anchors.
    static bool Arranges(const RectTransform& child);
    void Arrange(const Rect& rect) { ArrangeInside(_padding.Inside(rect)); }

    float PreferredWidth() final { return InnerWidth() + _padding.total().x; }
    float PreferredHeight(float width) final { return InnerHeight(width - _padding.total().x) + _padding.total().y; }
    bool CanShrink(Axis axis) override;

    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { RectTransform::Invalidate(*this); }

protected:
    /// A child as its group sees it: every length includes the margins.
    class Item {
    public:
        explicit Item(RectTransform& widget) : _widget(&widget) {}

        float flex() const { return _widget->_flex; }
        bool CanShrink(Axis axis) const { return _widget->CanShrink(axis); }
        float Preferred(Axis axis, float width = 0) const;
        float Limit(Axis axis, float length) const;
        /// The length that it takes of `space`: all of it, unless it has a size or a point anchor.
        float Fill(Axis axis, float space, float width = 0) const;
        /// Where it sits in spare room: at its point anchor, or else at `fallback`.
        float Hold(Axis axis, float fallback) const;
        void Place(Vec2 corner, Vec2 size) const;

    private:
        RectTransform* _widget;
    };

    explicit LayoutGroup(Vec2 alignment) : _alignment{alignment} {}

    void OnEnable() override { RectTransform::Invalidate(*this); }
    void OnDisable() override { RectTransform::Invalidate(*this); }

    virtual float InnerWidth() = 0;
    virtual float InnerHeight(float width) = 0;
    virtual void ArrangeInside(const Rect& rect) = 0;

    std::vector<Item> items() const;
    /// The spacing between that many children.
    float Gaps(Axis axis, size_t count) const;
    /// Fits the preferred lengths into `space`: what is spare goes to the flexible items, and what is lacking is
    /// taken from those that can shrink.
    static void Share(const std::vector<Item>& items, Axis axis, float space, std::vector<float>& lengths);

    Vec2 _spacing;
    Alignment _alignment;

private:
    Insets _padding;
};

/// `<Row>`: from left to right.
class RowLayout : public LayoutGroup {
public:
    RowLayout() : LayoutGroup({0, 0.5f}) {}

private:
    float InnerWidth() override;
    float InnerHeight(float width) override;
    void ArrangeInside(const Rect& rect) override;
    std::vector<float> Widths(const std::vector<Item>& children, float width) const;
};

/// `<Column>`: from top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout() : LayoutGroup({0.5f, 1}) {}

private:
    float InnerWidth() override;
    float InnerHeight(float width) override;
    void ArrangeInside(const Rect& rect) override;
};

/// `<Grid>`: columns of equal width, filled row by row; each row is as tall as its tallest child.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    bool CanShrink(Axis axis) override { return axis == Axis::X && LayoutGroup::CanShrink(axis); }
    void Describe(Fields& fields) override;

private:
    float InnerWidth() override;
    float InnerHeight(float width) override;
    void ArrangeInside(const Rect& rect) override;
    size_t columns() const { return static_cast<size_t>(std::max(_columns, 1)); }
    float CellWidth(float width) const;
    std::vector<float> RowHeights(const std::vector<Item>& children, float cellWidth) const;

    int _columns = 2;
};
