/// What the avatar manager lends out. Both are objects, so that a borrower's handle empties when the manager goes.
#pragma once

#include "engine/util/object.h"
#include "framework/toolkit/cache.h"
#include "frontend/avatars/bobble_info.h"

class Graphic;
class Image;
class Material;
class SpriteRenderer;
class Texture;

namespace Varnel {

enum class DrawingMode { EntireBobble = 0, HeadOnly = 1 };

class IPalette : public Object {
public:
    virtual void AssignToRenderer(SpriteRenderer& renderer) const = 0;
};

class IBobbleTexture : public Object {
public:
    /// Shows the picture as the image's sprite.
    virtual void AssignTo(Image& image) const = 0;
    /// Makes the picture the alpha texture of any graphic, which then draws only where the avatar is.
    virtual void AssignTo(Graphic& renderer) const = 0;
};

class CountedItem : public ICached<BobbleInfo> {
public:
    int ReferenceCount() const override { return m_references; }
    void IncrementReference() override { ++m_references; }
    void DecrementReference() override { m_references = std::max(m_references - 1, 0); }

private:
    int m_references = 0;
};

/// One combination of the five colours: a row of the palette atlas, and the material that draws with it.
class Palette : public IPalette, public CountedItem {
public:
    static constexpr const char* GRADIENT_MAP = "_GradientMap";
    static constexpr const char* GRADIENT_UV = "_GradientUV";

    Palette(uint16_t row, uint16_t column, const BobbleInfo& info, std::shared_ptr<Material> material);

    /// Only the colours count.
    bool Equals(const BobbleInfo& info) const;
    void Reassign(const BobbleInfo& info) override;
    void AssignToRenderer(SpriteRenderer& renderer) const override;
    void Dispose() { m_material.reset(); }

    /// Where the palette's row lies in the atlas, which is counted in rows of palettes and then in columns of them.
    const uint16_t Row;
    const uint16_t Column;
    FNVHash OutfitColor;
    FNVHash SkinTone;
    FNVHash HairColor;
    FNVHash AccessoryColor;
    FNVHash EyeColor;  // The record's second outfit colour.

private:
    void RequireLive() const;

    std::shared_ptr<Material> m_material;
};

/// A flattened picture of one avatar.
class BobbleTexture : public IBobbleTexture, public CountedItem {
public:
    BobbleTexture(const BobbleInfo& info, DrawingMode mode, std::shared_ptr<Texture> texture);

    bool Equals(const BobbleInfo& info) const { return m_info == info; }
    /// Never done: a picture is destroyed with its last reference.
    void Reassign(const BobbleInfo& info) override;
    void AssignTo(Image& image) const override;
    void AssignTo(Graphic& renderer) const override;
    void Dispose();

    const DrawingMode DrawMode;

private:
    void RequireLive() const;

    BobbleInfo m_info;
    std::shared_ptr<Texture> m_texture;
    SpritePtr m_sprite;
};

}  // namespace Varnel
