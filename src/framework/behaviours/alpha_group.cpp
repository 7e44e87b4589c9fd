/*
 * Scales the recorded opacity of each drawable by one shared alpha, so 0.8 at alpha 0.5 becomes
 * 0.4.
 */
#include "framework/behaviours/alpha_group.h"

#include "engine/data/fields.h"
#include "engine/render/drawable.h"

namespace Utils {

void AlphaGroup::Describe(Fields& fields) { fields("alpha", alpha); }

void AlphaGroup::UpdateRendererList() {
    _data.clear();
    for (Drawable* renderer : node().GetComponentsInChildren<Drawable>(Search::IncludeInactive)) {
        // Records the opacity of this moment, so a call during a fade makes the faded values the
        // new originals.
        _data.push_back({renderer, renderer->opacity()});
    }
}

void AlphaGroup::OnLateUpdate() {
    if (std::exchange(_lastAlpha, alpha) == alpha) return;
    for (const RendererData& member : _data) {
        if (member.renderer) member.renderer->SetOpacity(member.originalAlpha * alpha);
    }
}

}  // namespace Utils
