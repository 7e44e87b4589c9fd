#include "game_views/front/loading_view.h"

#include "engine/data/fields.h"
#include "framework/views/view_manager.h"
#include "game_views/front/generic_message_view.h"

void LoadingView::Describe(Fields& fields) { fields.Require("emblem", _emblem); }

// Views are built before their group has finished loading, so the dialog is looked for each time this shows.
void LoadingView::OnEnable() {
    GenericMessageView* dialog = ViewManager::instance ? ViewManager::instance->GetView<GenericMessageView>() : nullptr;
    if (!dialog) return;
    Follow(*dialog);
    dialog->onShow.Add(this, [this](BaseView& view) { Follow(view); });
    dialog->onHide.Add(this, [this](BaseView& view) { Follow(view); });
}

void LoadingView::OnDisable() {
    if (!ViewManager::instance) return;
    if (GenericMessageView* dialog = ViewManager::instance->GetView<GenericMessageView>()) {
        dialog->onShow.RemoveAll(this);
        dialog->onHide.RemoveAll(this);
    }
}

void LoadingView::Follow(const BaseView& dialog) { _emblem->SetActive(!dialog.isShown()); }
