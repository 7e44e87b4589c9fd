/// A component that cameras draw: by sorting layer, then by sorting order, then from large z to small.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"
#include "engine/util/math.h"

class Batch;
class Material;

/// From back to front.
enum class SortingLayer { Background, Ground, Default, Foreground, Overlay, UIActor };

class Drawable : public Component {
public:
    /// Sprite pixels to a unit of the node's space, unless a component is told otherwise.
    static constexpr float PIXELS_PER_UNIT = 72;

    SortingLayer sortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour's alpha, so that a group can be faded without touching its members' colours.
    float opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    /// Null for the ordinary one.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Draws it with the given map from its node's space to the batch's pixels.
    void Draw(Batch& batch, const Transform& localToPixels, float alpha = 1);
    /// Puts them in drawing order; ties stay as they are.
    static void Sort(std::span<Drawable*> drawables);

    void Describe(Fields& fields) override;

protected:
    virtual void OnDraw(Batch& batch, const Transform& localToPixels, Color color) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    Color _color;
    float _opacity = 1;
    std::shared_ptr<Material> _material;
};
