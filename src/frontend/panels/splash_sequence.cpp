/*
 * Plays the logos one after another in the order of the list, then fades the main group and
 * closes. With the default times a logo takes 0.5 + 2 + 0.5 = 3 seconds, so three logos and the
 * last fade take 9.5.
 */
#include "frontend/panels/splash_sequence.h"

#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/canvas_group.h"

namespace Varnel::UI {

void SplashSequence::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields.Require("mainGroup", mainGroup);
    fields("groups", groups);
    fields("groupDuration", groupDuration);
    fields("fadeDuration", fadeDuration);
    fields("fadeCurve", fadeCurve);
}

void SplashSequence::HandleOpen() {
    mainGroup->SetAlpha(1);
    // Every logo starts transparent, or those waiting their turn could show behind the first.
    for (const Handle<CanvasGroup>& group : groups) group->SetAlpha(0);
    UIRoot::HandleOpen();
    StartRoutine(ShowLogos());
}

Routine SplashSequence::ShowLogos() {
    for (const Handle<CanvasGroup>& group : groups) {
        group->node().SetActive(true);
        co_await Fade(group, 0, 1);
        co_await Seconds(groupDuration);
        co_await Fade(group, 1, 0);
        group->node().SetActive(false);
    }
    co_await Fade(mainGroup, 1, 0);
    Close();
}

Routine SplashSequence::Fade(Handle<CanvasGroup> group, float from, float to) {
    co_await Tween(0, 1, fadeDuration, [&](float t) { group->SetAlpha(Lerp(from, to, fadeCurve.Evaluate(t))); });
    // The curve comes from the data and need not end at 1, so the final value is set outright.
    group->SetAlpha(to);
}

}  // namespace Varnel::UI
