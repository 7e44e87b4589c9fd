/*
 * Answers a glossary request by looking the term up, storing it, writing its entry into the labels
 * and opening the pop-up. A language change rewrites the labels from the stored term. While open,
 * the pop-up gives its parent canvas another sorting order, which the closing routine puts back
 * before it hides the view.
 */
#include "game_views/help/glossary_view.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"

namespace {

const Varnel::Glossary::Entry* FindEntry(const std::string& term) {
    const Varnel::Glossary* glossary = GlossaryManager::Instance->Current();
    return glossary ? glossary->Get(term) : nullptr;
}

}  // namespace

void GlossaryView::Describe(Fields& fields) {
    fields.Require("termField", termField);
    fields.Require("definitionField", definitionField);
    fields.Require("closeButton", closeButton);
    fields.Require("toOnTimeline", toOnTimeline);
    fields.Require("toOffTimeline", toOffTimeline);
    fields("glossarySortingOrder", glossarySortingOrder);
}

// Requests are answered for as long as the pop-up exists. It goes with the scene that holds it, so no other scene's
// unloading (the front end drops its boot scene once the game's scenes are in) may leave the links dead.
void GlossaryView::OnCreate() {
    if (!GlossaryManager::Instance) return;
    GlossaryManager::Instance->OnRequestGlossary.Add(this, &GlossaryView::HandleRequest);
    LanguageManager::Instance->OnLanguageChanged.Add(this, &GlossaryView::ShowEntry);
    closeButton->onClick.Add(this, &GlossaryView::Hide);
}

void GlossaryView::HandleRequest(const std::string& term) {
    // The view also counts as shown while its closing animation plays, so a request made then is
    // dropped.
    if (isShown()) return;
    // Checked before _term is written, so an unknown term leaves the stored one as it was.
    if (!FindEntry(term)) return Log::Error("[GlossaryView] The glossary has no term '{}'", term);
    _term = term;
    ShowEntry();
    Show();
}

void GlossaryView::ShowEntry() {
    const Varnel::Glossary::Entry* entry = FindEntry(_term);
    // If the new language's glossary lacks the term, the old text stays.
    if (!entry) return;
    termField->SetText(entry->Terms.empty() ? _term : entry->Terms.front());
    definitionField->SetText(entry->Definition);
}

void GlossaryView::Show() {
    if (isShown()) return;
    BaseView::Show();
    toOnTimeline->Play();
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) {
        // The check at the top matters here: a second pass would save glossarySortingOrder as the
        // old order, and closing would then restore the wrong value.
        oldParentSortingOrder = canvas->sortingOrder();
        canvas->SetSortingOrder(glossarySortingOrder);
    }
}

void GlossaryView::Hide() {
    // _closing keeps a second tap during the animation from starting another closing routine.
    if (isShown() && !_closing) _closing = StartRoutine(Close_CR());
}

Routine GlossaryView::Close_CR() {
    toOnTimeline->Stop();
    toOffTimeline->Play();
    co_await Until([this] { return !toOffTimeline->playing(); });
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) canvas->SetSortingOrder(oldParentSortingOrder);
    BaseView::Hide();
}
