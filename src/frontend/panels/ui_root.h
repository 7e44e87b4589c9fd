/// The base of the publisher library's screens. A panel is initialised once, and then opened and closed by whoever
/// finds it in the UIDirectory.
#pragma once

#include "engine/scene/component.h"

class Timeline;

namespace Varnel {

class UIRoot : public Component {
public:
    Event<> OnOpen;
    /// Raised when the closing animation, if there is one, has ended.
    Event<> OnClose;
    Event<> OnUnload;

    /// The name of its node, unless the data gives another.
    const std::string& Id() const { return id; }
    /// Still true while the panel is closing.
    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    void Open();
    void Close();
    /// For the directory: also switches the panel off.
    void Initialize();

    void Describe(Fields& fields) override;

protected:
    virtual void HandleInitialize() {}
    virtual void HandleOpen() { OpenWith(nullptr); }
    virtual void HandleClose();

    void SetIsOpen(bool open) { _isOpen = open; }
    void DispatchOnOpen() { OnOpen.Raise(); }
    void DispatchOnClose() { OnClose.Raise(); }

    // A panel's timelines are optional, so these take null.
    void OpenWith(Timeline* timeline);
    void CloseAfter(Timeline* timeline);
    static Routine PlayToEnd(Handle<Timeline> timeline);

    /// Closes when the animation ends. A panel that is closing already carries on as it was.
    void CloseAfter(Routine animation);
    bool isClosing() const { return _closing.running(); }

    void OnLoaded() override;
    void OnDestroy() override { OnUnload.Raise(); }

private:
    Routine RunClose(Routine animation);

    std::string id;
    bool _isOpen = false;
    bool _isInitialized = false;
    Handle<Timeline> _openingTimeline;
    RoutineHandle _closing;
};

}  // namespace Varnel
