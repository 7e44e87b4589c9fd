#include "frontend/panels/auto_scroll_rect.h"

#include "engine/data/fields.h"
#include "engine/ui/scroll_view.h"
#include "engine/util/time.h"

namespace Tobrin {

void AutoScrollRect::Describe(Fields& fields) {
    fields.Require("scrollRect", m_ScrollRect);
    fields.Require("content", m_Content);
    fields("scrollSpeed", m_ScrollSpeed);
}

void AutoScrollRect::OnEnable() {
    m_ScrollRect->SetVerticalNormalizedPosition(START_POSITION);
    m_ScrollAnim.Replace(this, Scroll());
}

void AutoScrollRect::OnDisable() {
    m_ScrollAnim.Stop();
    m_MouseControlling = false;  // The release would go unheard.
}

Routine AutoScrollRect::Scroll() {
    while (true) {
        co_await NextFrame();
        if (!m_MouseControlling && !m_Paused) {
            m_Content->SetLocalPosition(m_Content->localPosition() + Vec3(0, m_ScrollSpeed * Time::deltaTime(), 0));
        }
        const float position = m_ScrollRect->verticalNormalizedPosition();
        if (position < 0 || position > 1) m_ScrollRect->SetVerticalNormalizedPosition(position < 0 ? 1 : 0);
    }
}

}  // namespace Tobrin
