/*
 * Keeps the subscriptions of an event and calls them in order. Adding builds a new list, while
 * ending a subscription empties its owner in the entry that old and new lists share. A raise
 * therefore walks the list it began with, yet notices at once when a handler has been removed.
 */
#include "engine/util/event.h"

#include <algorithm>

#include "engine/util/log.h"

struct EventBase::Subscription {
    Handle<const Object> owner;  // Emptied to end the subscription.
    Identity identity;
    Call call;
};

bool EventBase::hasHandlers() const {
    // Ended entries stay in the list until the next Subscribe, so its size proves nothing.
    return _subscriptions && std::any_of(_subscriptions->begin(), _subscriptions->end(),
                                         [](const auto& subscription) { return subscription->owner.get(); });
}

void EventBase::Subscribe(const Object* owner, const Identity& identity, Call call) {
    auto list = std::make_shared<List>(_subscriptions ? *_subscriptions : List());
    std::erase_if(*list, [](const auto& subscription) { return !subscription->owner; });
    list->push_back(std::make_shared<Subscription>(Subscription{owner, identity, std::move(call)}));
    _subscriptions = std::move(list);
}

void EventBase::RemoveLast(const Object* owner, const Identity& identity) {
    if (!_subscriptions) return;
    const auto last = std::find_if(_subscriptions->rbegin(), _subscriptions->rend(), [&](const auto& subscription) {
        // Lambdas share the zeroed identity, so only RemoveAll or Clear ends them early.
        return subscription->owner.get() == owner && subscription->identity == identity;
    });
    if (last != _subscriptions->rend()) (*last)->owner = nullptr;
}

void EventBase::RemoveAll(const Object* owner) {
    if (!_subscriptions) return;
    for (const auto& subscription : *_subscriptions) {
        if (subscription->owner.get() == owner) subscription->owner = nullptr;
    }
}

void EventBase::Clear() {
    if (!_subscriptions) return;
    // A raise in progress holds its own reference to the list, so dropping the list alone would
    // not stop it.
    for (const auto& subscription : *_subscriptions) subscription->owner = nullptr;
    _subscriptions.reset();
}

void EventBase::Dispatch(const void* arguments) const {
    // This copy keeps the list alive if a handler clears or destroys the event; no member is read
    // after it.
    const auto list = _subscriptions;
    if (!list) return;
    for (const auto& subscription : *list) {
        if (subscription->owner) LogExceptions([&] { subscription->call(arguments); });
    }
}
