/// Owns what avatars share: the part database, the palette atlas with a row for each colour combination in use, and
/// flattened pictures for the interface. Palettes and pictures are counted, so every Get needs its Release.
#pragma once

#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "frontend/avatars/bobble_cache_items.h"
#include "frontend/avatars/bobble_root_data.h"

class Camera;
class RenderTexture;
class Texture;

namespace Varnel {

class Bobble;
class BobbleHead;

class BobbleMgr : public Component {
public:
    static constexpr int ATLAS_SIZE = 256;
    static constexpr int PALETTE_WIDTH = 256;
    static constexpr float PIXEL_U = 1.f / ATLAS_SIZE;
    static constexpr float PIXEL_V = 1.f / ATLAS_SIZE;
    static constexpr float ORTHO_BOBBLE = 3.8f;
    static constexpr float ORTHO_HEAD = 2.65f;

    static bool Initialized() { return m_singleton != nullptr; }
    static const BobbleDb& Db() { return *Current().m_bobbleDb; }
    static std::unique_ptr<BobbleRootData> GetDataFromInfo(const BobbleInfo& info);

    /// A Get throws for an unknown hash or a full cache, and then has taken nothing.
    static IPalette& GetPalette(const BobbleInfo& info);
    static IBobbleTexture& GetFlattened(const BobbleInfo& info, DrawingMode mode);
    /// A Release does nothing for null, or once the manager is gone.
    static void ReleasePalette(IPalette* palette);
    static void ReleaseFlattened(IBobbleTexture* texture);

    /// Writes the row of every palette in use again.
    static void ForceRefresh();

    /// Sends the atlas's changed rows to the graphics card together, which is never done as it is drawn. The late
    /// update does this every frame, and a flattened picture before it is taken.
    void ApplyAtlasChanges();
    Texture& paletteAtlas() const { return *m_paletteAtlas; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override { ApplyAtlasChanges(); }
    void OnDestroy() override;

private:
    using TextureCache = Cache<BobbleInfo, BobbleTexture>;

    static BobbleMgr& Current();

    std::unique_ptr<Palette> ConstructPalette(uint16_t index, const BobbleInfo& info) const;
    void WritePalette(const Palette& palette);
    std::unique_ptr<BobbleTexture> ConstructFlatBobble(const BobbleInfo& info);
    std::unique_ptr<BobbleTexture> ConstructFlatHead(const BobbleInfo& info);
    std::shared_ptr<Texture> Photograph(Node& rig, std::shared_ptr<RenderTexture> target, float orthographicSize);
    TextureCache& FlattenedCache(DrawingMode mode);

    static inline Handle<BobbleMgr> m_singleton;

    std::shared_ptr<const BobbleDb> m_bobbleDb;
    ShaderPtr m_gradientMapShader;
    Handle<Camera> m_flattenCamera;
    Handle<Bobble> m_maquetteBobble;
    Handle<BobbleHead> m_maquetteHead;
    Vec2 m_bobbleTextureSize{256, 384};
    Vec2 m_headTextureSize{256, 256};
    int m_maxPalettes = 32;
    int m_maxFlattened = 16;
    bool m_aggressiveDealloc = false;

    std::shared_ptr<Texture> m_paletteAtlas;
    std::shared_ptr<RenderTexture> m_renderTextureBobble;
    std::shared_ptr<RenderTexture> m_renderTextureHead;
    std::optional<Cache<BobbleInfo, Palette>> m_palettes;
    std::optional<TextureCache> m_flattenedBobbles;
    std::optional<TextureCache> m_flattenedHeads;
};

}  // namespace Varnel
