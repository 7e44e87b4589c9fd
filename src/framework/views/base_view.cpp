/*
 * Show and Hide switch the node first, so the handlers they raise see the new state.
 */
#include "framework/views/base_view.h"

namespace Ostrand::Views {

void BaseView::Show() {
    if (isShown()) return;
    node().SetActive(true);
    onShow.Raise(*this);
}

void BaseView::Hide() {
    if (!isShown()) return;
    node().SetActive(false);
    onHide.Raise(*this);
}

}  // namespace Ostrand::Views
