/*
 * Holds at most one flattened picture and shows it through an Image that it adds to its node.
 * Refresh swaps the picture for one that fits the current record and mode; the setters and the
 * enable and disable events lead to it or to ReleaseTexture.
 */
#include "frontend/avatars/bobble_ui.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "frontend/avatars/bobble_mgr.h"

namespace Varnel {

// One that was given a record but never became active hears no OnDestroy.
BobbleUI::~BobbleUI() { BobbleMgr::ReleaseFlattened(m_texture); }

void BobbleUI::Describe(Fields& fields) {
    fields("drawMode", m_drawMode);
    fields("freeMemoryOnDisable", m_freeMemoryOnDisable);
}

void BobbleUI::SetFromInfo(const BobbleInfo& info) {
    // Setting the same record again keeps the picture.
    if (std::exchange(m_currentInfo, info) != info) Refresh();
}

void BobbleUI::SetDrawMode(DrawingMode mode) {
    m_drawMode = mode;
    Refresh();
}

void BobbleUI::SetFreeMemoryOnDisable(bool free) {
    m_freeMemoryOnDisable = free;
    if (free && !isActiveAndEnabled()) ReleaseTexture();
}

void BobbleUI::Refresh() {
    Initialize();
    // The old picture goes first, so if GetFlattened throws, nothing is held and the image stays
    // off.
    ReleaseTexture();
    if (m_currentInfo == BobbleInfo::Null) return;
    m_texture = &BobbleMgr::GetFlattened(m_currentInfo, m_drawMode);
    m_texture->AssignTo(*m_image);
    m_image->SetEnabled(true);
}

void BobbleUI::OnEnable() {
    if (m_freeMemoryOnDisable) Refresh();
}

void BobbleUI::OnDisable() {
    if (m_freeMemoryOnDisable) ReleaseTexture();
}

void BobbleUI::OnDestroy() {
    // This still uses the image, so it must come before the image is destroyed.
    ReleaseTexture();
    if (m_image) m_image->Destroy();
}

void BobbleUI::Initialize() {
    if (m_image) return;
    m_image = &node().AddComponent<Image>();
    m_image->SetEnabled(false);
}

void BobbleUI::ReleaseTexture() {
    BobbleMgr::ReleaseFlattened(std::exchange(m_texture, nullptr));
    if (!m_image) return;
    m_image->SetSprite(nullptr);
    m_image->SetEnabled(false);  // Without a sprite, an image would draw a plain box.
}

}  // namespace Varnel
