/*
 * Puts enabled drawables on the Renderer's list and takes them off again, sorts such a list into
 * drawing order, and wraps the subclass's OnDraw with the shared work. Draw settles the final
 * alpha and the material first, so OnDraw receives a colour with every fade already in it.
 */
#include "engine/render/drawable.h"

#include <tuple>

#include "engine/data/fields.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"

void Drawable::Describe(Fields& fields) {
    fields("sortingLayer", _sortingLayer);
    fields("sortingOrder", _sortingOrder);
    fields("color", _color);
    fields("opacity", _opacity);
}

void Drawable::Draw(Batch& batch, const Transform& localToPixels, float alpha) {
    // The fades multiply: a colour alpha of 0.5 and an opacity of 0.5 leave 0.25.
    alpha *= _color.a * _opacity;
    if (alpha <= 0) return;
    batch.SetMaterial(_material.get());
    OnDraw(batch, localToPixels, _color.WithAlpha(alpha));
    // Otherwise whatever the batch draws next would inherit this material.
    batch.SetMaterial(nullptr);
}

void Drawable::Sort(std::span<Drawable*> drawables) {
    struct Entry {
        std::tuple<SortingLayer, int, float> key;
        Drawable* drawable;
    };
    std::vector<Entry> entries;
    entries.reserve(drawables.size());
    for (Drawable* drawable : drawables) {
        // Negating z puts larger values first: 5 becomes -5 and sorts before -1.
        entries.push_back(
            {{drawable->_sortingLayer, drawable->_sortingOrder, -drawable->node().position().z}, drawable});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (size_t i = 0; i < entries.size(); ++i) drawables[i] = entries[i].drawable;
}

void Drawable::OnEnable() { Renderer::Get()._drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(Renderer::Get()._drawables, this); }
