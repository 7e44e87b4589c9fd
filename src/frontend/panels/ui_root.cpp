/*
 * Carries a panel through opening and closing. A HandleOpen override has to reach OpenWith, or set
 * the state itself, for the panel to count as open; one that returns early leaves it closed.
 * Closing with an animation keeps it open until RunClose finishes.
 */
#include "frontend/panels/ui_root.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"

namespace Varnel {

void UIRoot::Describe(Fields& fields) { fields("id", id); }

void UIRoot::OnLoaded() {
    if (id.empty()) id = node().name;
}

void UIRoot::Initialize() {
    _isInitialized = true;
    node().SetActive(false);
    HandleInitialize();
}

void UIRoot::Open() {
    if (_isOpen) return;
    if (!_isInitialized) {
        // A panel opened before the directory registered it is initialised here, without being
        // switched off first.
        HandleInitialize();
        _isInitialized = true;
    }
    HandleOpen();
}

void UIRoot::Close() {
    if (_isOpen) HandleClose();
}

void UIRoot::HandleClose() {
    node().SetActive(false);
    _isOpen = false;
    DispatchOnClose();
}

void UIRoot::OpenWith(Timeline* timeline) {
    node().SetActive(true);
    _openingTimeline = timeline;
    if (timeline) timeline->Play();
    // Set before the event, because Close ignores a panel that is not open and a listener may want
    // to close it at once.
    _isOpen = true;
    DispatchOnOpen();
}

void UIRoot::CloseAfter(Timeline* timeline) {
    if (_openingTimeline) _openingTimeline->Stop();
    CloseAfter(PlayToEnd(timeline));
}

void UIRoot::CloseAfter(Routine animation) {
    if (!isClosing()) _closing.Replace(this, RunClose(std::move(animation)));
}

Routine UIRoot::RunClose(Routine animation) {
    co_await animation;
    // A virtual call would lead back to an override that asks for the animation again, and the
    // panel would not close.
    UIRoot::HandleClose();
}

Routine UIRoot::PlayToEnd(Handle<Timeline> timeline) {
    if (timeline) timeline->Play();
    while (timeline && timeline->playing()) co_await NextFrame();
}

}  // namespace Varnel
