/*
 * Loads two views at start and shows the first from the callback of that load; its buttons then
 * open the second with different messages. The views hold no handles to each other: a click
 * fetches the target from ViewManager, so it has to be loaded by then.
 */
#include "framework/examples/example_views.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/views/view_manager.h"

namespace Ostrand::Examples::Views {
namespace {

template <class View>
Handle<View> Loaded() {
    return ViewManager::instance->GetView<View>();
}

}  // namespace

void SomeView::Describe(Fields& fields) {
    fields.Require("text", _text);
    fields.Require("closeButton", _closeButton);
}

void SomeView::OnCreate() { _closeButton->onClick.Add(this, &SomeView::Hide); }

void SomeView::Show(std::string message) {
    // This is the overload without arguments from BaseView, which the using declaration in the
    // class keeps visible beside this one.
    Show();
    _text->SetText(std::move(message));
}

void SomeOtherView::Describe(Fields& fields) {
    fields.Require("helloButton", _helloButton);
    fields.Require("otherButton", _otherButton);
}

void SomeOtherView::Show() {
    BaseView::Show();
    // Show can run many times, unlike OnCreate above, so AddUnique keeps one click from calling
    // the handler once per showing.
    _helloButton->onClick.AddUnique(this, &SomeOtherView::HandleHelloClick);
    _otherButton->onClick.AddUnique(this, &SomeOtherView::HandleOtherClick);
}

void SomeOtherView::HandleHelloClick() { Loaded<SomeView>()->Show("HELLO WORLD!"); }

void SomeOtherView::HandleOtherClick() { Loaded<SomeView>()->Show("The same view, with another message."); }

void Startup::OnStart() {
    StartRoutine(ViewManager::instance->LoadViews_CR({{ViewTypes<SomeOtherView>(), 0}, {ViewTypes<SomeView>(), 1}},
                                                     [] { Loaded<SomeOtherView>()->Show(); }));
}

}  // namespace Ostrand::Examples::Views
