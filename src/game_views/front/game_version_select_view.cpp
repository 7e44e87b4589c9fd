/*
 * Passes each button's click on as an event of the view; the view neither hides itself nor keeps
 * which edition was chosen.
 */
#include "game_views/front/game_version_select_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"

void GameVersionSelectView::Describe(Fields& fields) {
    fields.Require("ambrelVersionButton", _ambrelVersionButton);
    fields.Require("quessaVersionButton", _quessaVersionButton);
}

void GameVersionSelectView::OnCreate() {
    _ambrelVersionButton->onClick.Add(this, [this] { onAmbrelSelect.Raise(); });
    _quessaVersionButton->onClick.Add(this, [this] { onQuessaSelect.Raise(); });
}
