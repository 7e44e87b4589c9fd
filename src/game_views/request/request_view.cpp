/*
 * Joins a request panel to a fader, passes the panel's events on with the view itself as argument,
 * and hides or darkens the resident's sprites while certain other views are shown. Show subscribes
 * to those views and Hide ends the subscriptions. The finance view has either effect, depending on
 * whether the panel is minimized. When a watched view closes, the sprites are restored after a
 * check on others that may still be open.
 */
#include "game_views/request/request_view.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game_views/common/fader.h"
#include "game_views/construction/construction_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/request/request.h"
#include "game_views/services/services_view.h"
#include "map/actors/actor_factory.h"

namespace {

constexpr Color DARKENED{0.3f, 0.3f, 0.3f, 1};

template <class... Types>
std::vector<Handle<BaseView>> LoadedViews() {
    std::vector<Handle<BaseView>> views{ViewManager::instance->GetView<Types>()...};
    std::erase(views, nullptr);
    return views;
}

bool IsAnyShown(const std::vector<Handle<BaseView>>& views) {
    return std::any_of(views.begin(), views.end(), [](const BaseView* view) { return view && view->isShown(); });
}

void Paint(const ActorParts& parts, Color color) {
    for (const ActorPart* part : parts) {
        // Inactive sprites are painted too, or one switched on later would show in the old colour.
        for (auto* sprite : part->node().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            sprite->SetColor(color);
        }
    }
}

}  // namespace

void BaseRequestView::Describe(Fields& fields) {
    fields.Require("prefabRequest", _prefabRequest);
    fields.Require("prefabFader", _prefabFader);
}

void BaseRequestView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    _request = &Utils::Util::Mount<Request>(*_prefabRequest, node());

    const auto passOn = [this](Event<>& from, void (Fader::*fade)(), const Event<BaseRequestView&>& to) {
        // The target event is held by reference, so it must live as long as the subscription; here
        // each one is a member of this view. The fader changes before the event goes out.
        from.Add(this, [this, fade, &to] {
            std::invoke(fade, *_fader);
            to.Raise(*this);
        });
    };
    passOn(_request->onAcceptRequest, &Fader::Off, onAcceptRequest);
    passOn(_request->onRejectRequest, &Fader::Off, onRejectRequest);
    passOn(_request->onWait, &Fader::Off, onWait);
    passOn(_request->onMaximize, &Fader::On, onMaximize);
    _request->onHide.Add(this, &BaseRequestView::Hide);
}

bool BaseRequestView::isInUse() const { return isShown() && !_request->isClosing(); }

void BaseRequestView::Show(Resident& resident) {
    // The end of the last request's closing animation must not hide this one.
    if (_request->isClosing()) Hide();
    // A view that is already shown has its subscriptions; a second set would run each handler
    // twice.
    if (!isShown()) WatchOtherViews();
    BaseView::Show();
    _fader->On();
    _request->Show(resident);
}

void BaseRequestView::Hide() {
    if (!isShown()) return;
    BaseView::Hide();
    // Request::Hide raises onHide, which leads back here, and the isShown test stops that second
    // call. When the panel hid first, its node is already inactive and it is not hidden again.
    if (_request->node().activeSelf()) _request->Hide();
    StopWatchingOtherViews();
    // The rig's own sprites, unlike its parts, are not switched on again by the factory.
    Utils::Util::ToggleRenderer<SpriteRenderer>(node(), true);
}

void BaseRequestView::EnableMaximize() { _request->EnableMaximize(); }

void BaseRequestView::DisableMaximize() { _request->DisableMaximize(); }

void BaseRequestView::WatchOtherViews() {
    const auto watch = [this](BaseView* view, auto onViewShown, auto onViewHidden) {
        if (!view) return;
        view->onShow.Add(this, onViewShown);
        view->onHide.Add(this, onViewHidden);
    };
    _spriteDisableTriggers = LoadedViews<ServicesView, ConstructionView, HelpView>();
    _spriteFadeTriggers = LoadedViews<TutorialView>();
    for (BaseView* view : _spriteDisableTriggers)
        watch(view, &BaseRequestView::HideSprites, &BaseRequestView::ShowSprites);
    for (BaseView* view : _spriteFadeTriggers) watch(view, &BaseRequestView::Darken, &BaseRequestView::Lighten);
    watch(otherRequestView(), &BaseRequestView::Darken, &BaseRequestView::Lighten);
    // Finance gets its own handlers, since a tab is darkened by it and a full panel is hidden.
    watch(ViewManager::instance->GetView<FinanceView>(), &BaseRequestView::HandleFinanceShow,
          &BaseRequestView::HandleFinanceHide);
}

void BaseRequestView::StopWatchingOtherViews() {
    // Goes through all views because the other request view and the finance view are in neither
    // list.
    for (BaseView* view : ViewManager::instance->GetAllViews()) {
        view->onShow.RemoveAll(this);
        view->onHide.RemoveAll(this);
    }
    _spriteDisableTriggers.clear();
    _spriteFadeTriggers.clear();
}

void BaseRequestView::HideSprites() { Utils::Util::ToggleRenderer<SpriteRenderer>(node(), false); }

void BaseRequestView::ShowSprites() {
    const bool isCoveredByFinance = !_request->isMinimized() && ViewManager::IsShown<FinanceView>();
    // If services and help are both shown, closing help changes nothing; the sprites return when
    // services closes.
    if (isCoveredByFinance || IsAnyShown(_spriteDisableTriggers)) return;
    Utils::Util::ToggleRenderer<SpriteRenderer>(node(), true);
}

void BaseRequestView::Darken() { Paint(_request->figure().mountedParts(), DARKENED); }

void BaseRequestView::Lighten() {
    const ActorParts parts = _request->figure().mountedParts();
    // Closing the tutorial while finance is still open leaves the figure dark.
    if (parts.empty() || ViewManager::IsShown<FinanceView>() || IsAnyShown(_spriteFadeTriggers)) return;
    Paint(parts, Color());
    // Paint overwrote the skin's tint along with the other colours, so it has to be put back after
    // the reset.
    ActorFactory::TintSkin(parts);
}

void BaseRequestView::HandleFinanceShow() { _request->isMinimized() ? Darken() : HideSprites(); }

void BaseRequestView::HandleFinanceHide() { _request->isMinimized() ? Lighten() : ShowSprites(); }

BaseView* Request1View::otherRequestView() const { return ViewManager::instance->GetView<Request2View>(); }

BaseView* Request2View::otherRequestView() const { return ViewManager::instance->GetView<Request1View>(); }
