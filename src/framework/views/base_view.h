/// The base of every screen, pop-up and panel. A view is shown while its node is switched on.
#pragma once

#include "engine/scene/node.h"
#include "framework/names.h"

namespace Ostrand::Views {

class BaseView : public Component {
public:
    Event<BaseView&> onShow;
    Event<BaseView&> onHide;

    bool isShown() const { return node().activeSelf(); }

    /// Each does nothing, and raises nothing, when the view is that way already. Hiding ends the view's routines.
    virtual void Show();
    virtual void Hide();
};

}  // namespace Ostrand::Views
