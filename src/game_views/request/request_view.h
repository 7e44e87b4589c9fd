/// The two request pop-ups: one may hold the follower's request as a tab while the other shows a new one.
#pragma once

#include "engine/data/template.h"
#include "framework/views/base_view.h"

class Fader;
class Request;
class Resident;

class BaseRequestView : public BaseView {
public:
    Event<BaseRequestView&> onAcceptRequest;
    Event<BaseRequestView&> onRejectRequest;
    Event<BaseRequestView&> onWait;
    Event<BaseRequestView&> onMaximize;

    using BaseView::Show;
    void Show(Resident& resident);
    /// At once, without the panel's closing animation.
    void Hide() override;

    void EnableMaximize();
    void DisableMaximize();

    Request& request() const { return *_request; }
    /// Shown, and not on its way out.
    bool isInUse() const;

    void Describe(Fields& fields) override;

private:
    using Views = std::vector<Handle<BaseView>>;

    void OnCreate() override;
    virtual BaseView* otherRequestView() const = 0;

    void WatchOtherViews();
    void StopWatchingOtherViews();
    void HideSprites();
    void ShowSprites();
    void Darken();
    void Lighten();
    void HandleFinanceShow();
    void HandleFinanceHide();

    TemplatePtr _prefabRequest;
    TemplatePtr _prefabFader;
    Handle<Request> _request;
    Handle<Fader> _fader;
    /// The views that hide the resident's figure while they are shown, and those that darken it.
    Views _spriteDisableTriggers;
    Views _spriteFadeTriggers;
};

class Request1View : public BaseRequestView {
    BaseView* otherRequestView() const override;
};

class Request2View : public BaseRequestView {
    BaseView* otherRequestView() const override;
};
