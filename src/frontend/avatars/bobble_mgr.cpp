/*
 * Serves palettes and flattened pictures to avatars from caches keyed by their record. A palette's
 * cache slot fixes its atlas row and the rectangle its material reads; GetPalette writes the
 * colours for a first holder, and ApplyAtlasChanges sends them. A picture is made by posing a
 * maquette, rendering it and copying the pixels out. The static calls reach the one manager that
 * OnCreate registered; without it, a Get throws.
 */
#include "frontend/avatars/bobble_mgr.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "frontend/avatars/bobble.h"
#include "frontend/avatars/not_implemented.h"

namespace Varnel {

namespace {

/// The columns of a palette row at which black, the five gradients and white begin. The art is painted to match.
constexpr std::array<int, 7> SECTION_STARTS{0, 3, 56, 106, 156, 206, 253};

/// The part of the atlas that the palette of a cache slot takes.
Material::Vector IndexToUV(uint16_t index) {
    // Returns the corner, then the size. Slot 5 gives row 5 and column 0, so (0, 5/256, 1, 1/256).
    // A palette is as wide as the atlas, so with at most 256 of them the column stays 0.
    const int row = index % BobbleMgr::ATLAS_SIZE, column = index / BobbleMgr::ATLAS_SIZE;
    return {BobbleMgr::PALETTE_WIDTH * column * BobbleMgr::PIXEL_U, row * BobbleMgr::PIXEL_V,
            BobbleMgr::PALETTE_WIDTH * BobbleMgr::PIXEL_U, BobbleMgr::PIXEL_V};
}

std::shared_ptr<RenderTexture> MakeTarget(Vec2 size) {
    return std::make_shared<RenderTexture>(RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace

void BobbleMgr::Describe(Fields& fields) {
    fields.Require("bobbleDb", m_bobbleDb);
    fields.Require("gradientMapShader", m_gradientMapShader);
    fields.Require("flattenCamera", m_flattenCamera);
    fields.Require("maquetteBobble", m_maquetteBobble);
    fields.Require("maquetteHead", m_maquetteHead);
    fields("bobbleTextureSize", m_bobbleTextureSize);
    fields("headTextureSize", m_headTextureSize);
    fields("maxPalettes", m_maxPalettes);
    fields("maxFlattened", m_maxFlattened);
    fields("aggressiveDealloc", m_aggressiveDealloc);
    if (!fields.reading()) return;
    if (m_maxPalettes < 1 || m_maxPalettes > ATLAS_SIZE) fields.Fail("the atlas holds from 1 to 256 palettes");
    if (m_maxFlattened < 1 || m_maxFlattened > UINT16_MAX) fields.Fail("maxFlattened must be from 1 to 65535");
}

void BobbleMgr::OnCreate() {
    // A second manager destroys itself and leaves the first in charge. It has registered nothing,
    // so its OnDestroy returns at once.
    if (Initialized()) return Destroy();

    m_paletteAtlas = std::make_shared<Texture>(ATLAS_SIZE, ATLAS_SIZE, Texture::Format::Rgb, Texture::Filter::Point);
    m_paletteAtlas->HoldChanges();
    m_renderTextureBobble = MakeTarget(m_bobbleTextureSize);
    m_renderTextureHead = MakeTarget(m_headTextureSize);
    m_palettes.emplace([this](uint16_t index, const BobbleInfo& info) { return ConstructPalette(index, info); },
                       m_maxPalettes, m_aggressiveDealloc);
    m_flattenedBobbles.emplace([this](uint16_t, const BobbleInfo& info) { return ConstructFlatBobble(info); },
                               m_maxFlattened, true);
    m_flattenedHeads.emplace([this](uint16_t, const BobbleInfo& info) { return ConstructFlatHead(info); },
                             m_maxFlattened, true);
    // Registered last, so that Initialized() implies that the atlas and the caches exist.
    m_singleton = this;
}

void BobbleMgr::OnDestroy() {
    if (m_singleton != this) return;
    // Cleared before the caches go, so a release that arrives from here on returns early and does
    // not reach an empty optional.
    m_singleton = nullptr;
    m_palettes.reset();
    m_paletteAtlas.reset();
    m_flattenedBobbles.reset();
    m_flattenedHeads.reset();
}

BobbleMgr& BobbleMgr::Current() {
    if (!Initialized()) throw std::logic_error("Avatars need a BobbleMgr in the scene");
    return *m_singleton;
}

std::unique_ptr<BobbleRootData> BobbleMgr::GetDataFromInfo(const BobbleInfo& info) {
    return std::make_unique<BobbleRootData>(Current().m_bobbleDb, info);
}

IPalette& BobbleMgr::GetPalette(const BobbleInfo& info) {
    BobbleMgr& manager = Current();
    Palette& palette = manager.m_palettes->Get(info);
    try {
        // Get has counted this caller already, so 1 means that nobody else holds the palette and
        // its row must be written. Later holders share that row.
        if (palette.ReferenceCount() == 1) manager.WritePalette(palette);
    } catch (...) {
        // An unknown colour throws while the row is being written. The caller then receives no
        // palette to release, so the reference is given back here.
        ReleasePalette(&palette);
        throw;
    }
    return palette;
}

void BobbleMgr::ReleasePalette(IPalette* palette) {
    if (palette && Initialized()) m_singleton->m_palettes->Release(dynamic_cast<Palette&>(*palette));
}

void BobbleMgr::ForceRefresh() {
    BobbleMgr& manager = Current();
    for (const auto& palette : *manager.m_palettes) {
        // Palettes without a holder can wait: GetPalette writes their row when they are next
        // taken.
        if (palette && palette->ReferenceCount() > 0) manager.WritePalette(*palette);
    }
}

std::unique_ptr<Palette> BobbleMgr::ConstructPalette(uint16_t index, const BobbleInfo& info) const {
    auto material = std::make_shared<Material>(m_gradientMapShader);
    material->SetTexture(Palette::GRADIENT_MAP, m_paletteAtlas);
    material->SetVector(Palette::GRADIENT_UV, IndexToUV(index));
    // The slot must be split into row and column as in IndexToUV, or WritePalette would fill a
    // different row from the one the material reads.
    return std::make_unique<Palette>(index % ATLAS_SIZE, index / ATLAS_SIZE, info, std::move(material));
}

void BobbleMgr::WritePalette(const Palette& palette) {
    const BobbleDb& db = *m_bobbleDb;
    // The order decides the section: the first gradient starts at column 3, the second at 56, the
    // last at 206. All five are looked up before the atlas is touched, so an unknown colour leaves
    // it as it was.
    const std::array gradients{&db.OutfitColor1Data()[palette.OutfitColor], &db.SkinToneData()[palette.SkinTone],
                               &db.HairColorData()[palette.HairColor], &db.AccessoryColorData()[palette.AccessoryColor],
                               &db.OutfitColor2Data()[palette.EyeColor]};
    std::vector<uint8_t> row(3 * SECTION_STARTS[1], 0);
    for (size_t i = 0; i < gradients.size(); ++i) {
        // For the first gradient this is 56 - 3 = 53 columns, sampled from 0/53 to 52/53, so
        // position 1 itself is not reached.
        const int length = SECTION_STARTS[i + 2] - SECTION_STARTS[i + 1];
        for (int step = 0; step < length; ++step) {
            const Pixel pixel = Pixel::From(gradients[i]->Gradient().Evaluate(static_cast<float>(step) / length));
            row.insert(row.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    // The gradients end at byte 3 * 253 = 759; the nine bytes from there to 768 become white.
    row.resize(3 * PALETTE_WIDTH, 255);
    m_paletteAtlas->SetPixels(palette.Column * PALETTE_WIDTH, palette.Row, PALETTE_WIDTH, 1, row);
}

void BobbleMgr::ApplyAtlasChanges() {
    if (m_paletteAtlas) m_paletteAtlas->SendChanges();
}

IBobbleTexture& BobbleMgr::GetFlattened(const BobbleInfo& info, DrawingMode mode) {
    return Current().FlattenedCache(mode).Get(info);
}

void BobbleMgr::ReleaseFlattened(IBobbleTexture* texture) {
    if (!texture || !Initialized()) return;
    auto& picture = dynamic_cast<BobbleTexture&>(*texture);
    m_singleton->FlattenedCache(picture.DrawMode).Release(picture);
}

BobbleMgr::TextureCache& BobbleMgr::FlattenedCache(DrawingMode mode) {
    if (mode == DrawingMode::EntireBobble) return *m_flattenedBobbles;
    if (mode == DrawingMode::HeadOnly) return *m_flattenedHeads;
    throw NotImplemented(mode);
}

// A rig is posed while it is still switched off, so a record that fails leaves it off.
std::unique_ptr<BobbleTexture> BobbleMgr::ConstructFlatBobble(const BobbleInfo& info) {
    m_maquetteBobble->SetFromInfo(info);
    return std::make_unique<BobbleTexture>(info, DrawingMode::EntireBobble,
                                           Photograph(m_maquetteBobble->node(), m_renderTextureBobble, ORTHO_BOBBLE));
}

std::unique_ptr<BobbleTexture> BobbleMgr::ConstructFlatHead(const BobbleInfo& info) {
    m_maquetteHead->SetFromInfo(info);
    return std::make_unique<BobbleTexture>(info, DrawingMode::HeadOnly,
                                           Photograph(m_maquetteHead->node(), m_renderTextureHead, ORTHO_HEAD));
}

std::shared_ptr<Texture> BobbleMgr::Photograph(Node& rig, std::shared_ptr<RenderTexture> target,
                                               float orthographicSize) {
    // Switched on just for the shot, since both maquettes share one camera.
    rig.SetActive(true);
    m_flattenCamera->SetTarget(target);
    m_flattenCamera->SetOrthographicSize(orthographicSize);
    ApplyAtlasChanges();  // The rig may have just written its palette's row.
    m_flattenCamera->Render();
    m_flattenCamera->SetTarget(nullptr);
    rig.SetActive(false);
    // The next picture is drawn over the same target, so this one keeps its own copy of the
    // pixels.
    return std::make_shared<Texture>(target->ReadPixels());
}

}  // namespace Varnel
