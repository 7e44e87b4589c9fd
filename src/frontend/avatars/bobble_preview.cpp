/*
 * Hands the record, once at start, to the components found on the same node, and skips those it
 * lacks.
 */
#include "frontend/avatars/bobble_preview.h"

#include "engine/data/fields.h"
#include "frontend/avatars/bobble.h"
#include "frontend/avatars/bobble_ui.h"

namespace Varnel {

void BobblePreview::Describe(Fields& fields) {
    m_info.Describe(fields);
    fields("faceRight", m_faceRight);
    fields("faceBackward", m_faceBackward);
}

void BobblePreview::OnStart() {
    if (auto* picture = GetComponent<BobbleUI>()) picture->SetFromInfo(m_info);
    // Facing backward is asked of a Bobble, facing right of any BobbleRig.
    if (auto* figure = GetComponent<Bobble>(); figure && m_faceBackward) figure->FaceBackward();
    if (auto* rig = GetComponent<BobbleRig>()) {
        rig->SetFromInfo(m_info);
        if (m_faceRight) rig->FaceRight();
    }
}

}  // namespace Varnel
